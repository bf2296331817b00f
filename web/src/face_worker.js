// Draws faces off the page, as SVG text: the face library places each part by its box, which on
// the page costs a layout for every part of every face; here the library measures the parts'
// paths itself (build.mjs hands it path_box.js, which measures each path once).
import { faceToSvgString } from "facesjs";
import { faceConfig, variantConfig, variants } from "./face_config.js";

// Asked for several faces at once, it answers them together.
onmessage = ({ data: asked }) => {
  postMessage(
    asked.map(({ key, parts, colors }) => {
      try {
        return { key, svg: faceToSvgString(faceConfig(parts, colors)) };
      } catch {
        // An unknown part shows no face rather than breaking the screen.
        return { key, svg: null };
      }
    }),
  );
};

// Every part a face of ours may have is measured once at the start, a face at a time between the
// page's questions, so that the first list of faces the player opens is drawn at once.
let warmed = 0;
function warm() {
  if (warmed >= variants) return;
  faceToSvgString(variantConfig(warmed++));
  setTimeout(warm);
}
setTimeout(warm);
