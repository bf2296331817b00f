// The face library measures the box of every path of every part for each face it draws; a part's
// paths never change, so each is measured once.
import { svgPathBbox as measure } from "svg-path-bbox";

const boxes = new Map();
export function svgPathBbox(d) {
  let box = boxes.get(d);
  if (!box) boxes.set(d, (box = measure(d)));
  return box;
}
