// The walks' layout check, tried on a page made up for it: it finds a letter cut at an edge
// where no ellipsis shows, in a text of one line or of several, and passes a text that shows
// whole or ends in an ellipsis (unless every text must show whole, but for a name with a word too
// wide for its box even in the smallest size); it finds a text that shrinks to fit drawn below
// 9 points, and a bar's title shrunk short of the room its buttons leave.
import { layoutFaults, openBrowser, options, report } from "./harness.mjs";

const args = options();
const { page } = await openBrowser(args.web);

// Each text's box, in a bold type in which "Cunningham" is wider than 90 points; its text; and
// the fault the check finds in it, then with every text required whole.
const box = "overflow: hidden; font: 700 15px sans-serif; white-space: pre-wrap;";
const twoLines = "display: -webkit-box; -webkit-box-orient: vertical; -webkit-line-clamp: 2;";
const name = "Evan Cunningham";
const words = "One two three four five six seven eight nine ten";
const longWord = "M. Featherstonehaugh";
const shrinks = 'data-min-scale="0.6" data-size="15"';
const cases = [
  ["whole", `${box} ${twoLines} width: 200px;`, name, null, null],
  ["twoLinesCut", `${box} ${twoLines} width: 90px;`, name, "cut without an ellipsis", "cut without an ellipsis"],
  ["twoLinesEnd", `${box} ${twoLines} width: 90px; text-overflow: ellipsis;`, name, null, "cut short"],
  ["oneLineCut", `${box} white-space: nowrap; width: 90px;`, name, "cut without an ellipsis", "cut without an ellipsis"],
  ["oneLineEnd", `${box} white-space: nowrap; width: 90px; text-overflow: ellipsis;`, name, null, "cut short"],
  // A flex box draws no ellipsis, whatever its style asks.
  ["flexCut", `${box} display: flex; width: 90px; text-overflow: ellipsis;`, name, "cut without an ellipsis", "cut without an ellipsis"],
  ["clampedEnd", `${box} ${twoLines} width: 120px; text-overflow: ellipsis;`, words, null, "cut short"],
  ["linesLost", `${box} width: 120px; height: 2lh;`, words, "cut without an ellipsis", "cut without an ellipsis"],
  ["lineThrough", `${box} width: 120px; height: 1.5lh;`, words, "has a line cut at its edge", "has a line cut at its edge"],
  // A label that may shrink (to 0.6 of 15 points), at 9 points and below; and one whose word is
  // wider than its box, which may end in an ellipsis only once it is drawn in its smallest size.
  ["shrunkToNine", `${box} width: 200px; font-size: 9px;`, name, null, null, shrinks],
  ["shrunkBelowNine", `${box} width: 200px; font-size: 8.5px;`, name, "drawn at", "drawn at", shrinks],
  ["wordTooWide", `${box} width: 60px; font-size: 9px; text-overflow: ellipsis;`, longWord, null, null, shrinks],
  ["wordTooWideUnshrunk", `${box} width: 60px; font-size: 10px; text-overflow: ellipsis;`, longWord, null, "cut short", shrinks],
];
// A bar's title between a back button and an empty side, shrunk to 12 points: in a box that
// stops short of either side's room, and in one that takes it all.
const longTitle = "MAXIMILIAN-AUGUSTINE FEATHERSTONEHAUGHTON";
const bar = (id, side) =>
  `<div class="nav-bar" style="display: flex; gap: 6px; padding: 0 8px; width: 375px; height: 48px; align-items: center;">` +
  `<div class="nav-side" style="${side}"><button>‹ Back</button></div>` +
  `<div class="nav-title" data-id="${id}" data-min-scale="0.7" data-size="16" style="flex: 1; min-width: 0; font: 700 12px sans-serif; white-space: nowrap; overflow: hidden; text-overflow: ellipsis;">${longTitle}</div>` +
  `<div class="nav-side" style="${side}"></div></div>`;
const bars = [
  ["titleSqueezed", "min-width: 70px;", "squeezed into"],
  ["titleRoomy", "", null],
];

await report(async () => {
  await page.setContent(
    `<div class="phone" style="width: 390px; display: flex; flex-direction: column; gap: 12px; padding: 8px;">${cases
      .map(([id, style, text, , , more = ""]) => `<div class="label" data-id="${id}" style="${style}" ${more}>${text}</div>`)
      .join("")}${bars.map(([id, side]) => bar(id, side)).join("")}</div>`,
  );
  const wrong = [];
  for (const whole of [false, true]) {
    const faults = await layoutFaults(page, { all: false, whole });
    for (const [id, , , found, foundWhole] of [...cases, ...bars.map(([id, , found]) => [id, , , found, found])]) {
      const expected = whole ? foundWhole : found;
      const seen = faults.filter((f) => f.startsWith(`${id} `));
      const right = expected ? seen.length === 1 && seen[0].includes(` ${expected} `) : seen.length === 0;
      if (!right) wrong.push(`${id}${whole ? " (whole)" : ""}: expected ${expected ?? "no fault"}, found ${JSON.stringify(seen)}`);
    }
  }
  if (wrong.length > 0) throw new Error(`the layout check is wrong:\n${wrong.join("\n")}`);
});
