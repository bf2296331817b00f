// Faces on the page: each face is drawn once, by a worker, and shown as an image of what it drew,
// so that every place showing the same face (every draw of a list) shows the same image. The
// image is held in its address (a data: URL): one kept in a blob would cost a round trip to the
// browser for each face.
const worker = new Worker("/dist/face_worker.js");
const faces = new Map(); // by parts and colours: { url } once drawn, { waiting } until then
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
    faces.set(key, (face = { url: null, waiting: [] }));
    if (asked.length === 0) queueMicrotask(ask);
    asked.push({ key, parts, colors });
    if (faces.size > keptFaces) faces.delete(faces.keys().next().value);
  }
  // An unknown part shows no face rather than breaking the screen.
  if (!face.url && !face.waiting) return;
  const img = document.createElement("img");
  img.alt = "";
  if (face.url) img.src = face.url;
  else face.waiting.push(img);
  e.appendChild(img);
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
      face.url = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
      for (const img of face.waiting) img.src = face.url;
    }
    face.waiting = null;
  }
};
