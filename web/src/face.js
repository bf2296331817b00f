// Faces on the page: each face is drawn once, by a worker, and shown as an image of what it drew,
// so that every place showing the same face (every draw of a list) shows the same image. The
// image is held in its address (a data: URL): one kept in a blob would cost a round trip to the
// browser for each face. It is shown inside a frame of the drawing's own (its root's box and
// aspect), so that a face takes the place and the size in its view that the drawing itself would.
const worker = new Worker("/dist/face_worker.js");
const faces = new Map(); // by parts and colours: { frame } once drawn, { waiting } until then
const svgNs = "http://www.w3.org/2000/svg";
const keptFaces = 2000;
let asked = []; // the faces to ask the worker for at the end of this task

export function drawFace(e, parts, colors) {
  const key = colors ? `${parts}/${colors}` : `${parts}`;
  let face = faces.get(key);
  if (face) {
    // The most recently shown are the last to go.
    faces.delete(key);
    faces.set(key, face);
  } else {
    faces.set(key, (face = { waiting: [] }));
    if (asked.length === 0) queueMicrotask(ask);
    asked.push({ key, parts, colors });
    if (faces.size > keptFaces) faces.delete(faces.keys().next().value);
  }
  // An unknown part shows no face rather than breaking the screen.
  if (face.frame) e.appendChild(face.frame.cloneNode(true));
  else if (face.waiting) face.waiting.push(e.appendChild(document.createElementNS(svgNs, "svg")));
}

// The frame of a drawing: its root's box, view and fit, holding the image of the drawing.
const rootAttributes = ["width", "height", "viewBox", "preserveAspectRatio"];
function frameOf(svg) {
  const frame = document.createElementNS(svgNs, "svg");
  const root = /<svg\b[^>]*>/.exec(svg)?.[0] ?? "";
  for (const name of rootAttributes) {
    const value = new RegExp(`\\s${name}="([^"]*)"`).exec(root)?.[1];
    if (value !== undefined) frame.setAttribute(name, value);
  }
  const image = frame.appendChild(document.createElementNS(svgNs, "image"));
  image.setAttribute("width", "100%");
  image.setAttribute("height", "100%");
  image.setAttribute("href", `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`);
  return frame;
}

function ask() {
  worker.postMessage(asked);
  asked = [];
}

worker.onmessage = ({ data: drawn }) => {
  for (const { key, svg } of drawn) {
    const face = faces.get(key);
    if (!face) continue;
    if (svg) {
      face.frame = frameOf(svg);
      for (const waiting of face.waiting) waiting.replaceWith(face.frame.cloneNode(true));
    }
    face.waiting = null;
  }
};
