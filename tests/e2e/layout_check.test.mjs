// The walks' layout check, tried on a page made up for it: it finds a letter cut at an edge
// where no ellipsis shows, in a text of one line or of several, and passes a text that shows
// whole or ends in an ellipsis (unless every text must show whole).
import { layoutFaults, openBrowser, options, report } from "./harness.mjs";

const args = options();
const { page } = await openBrowser(args.web);

// Each text's box, in a bold type in which "Cunningham" is wider than 90 points; its text; and
// the fault the check finds in it, then with every text required whole.
const box = "overflow: hidden; font: 700 15px sans-serif; white-space: pre-wrap;";
const twoLines = "display: -webkit-box; -webkit-box-orient: vertical; -webkit-line-clamp: 2;";
const name = "Evan Cunningham";
const words = "One two three four five six seven eight nine ten";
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
];

await report(async () => {
  await page.setContent(
    `<div class="phone" style="width: 390px; display: flex; flex-direction: column; gap: 12px; padding: 8px;">${cases
      .map(([id, style, text]) => `<div class="label" data-id="${id}" style="${style}">${text}</div>`)
      .join("")}</div>`,
  );
  const wrong = [];
  for (const whole of [false, true]) {
    const faults = await layoutFaults(page, { all: false, whole });
    for (const [id, , , found, foundWhole] of cases) {
      const expected = whole ? foundWhole : found;
      const seen = faults.filter((f) => f.startsWith(`${id} `));
      const right = expected ? seen.length === 1 && seen[0].includes(` ${expected} `) : seen.length === 0;
      if (!right) wrong.push(`${id}${whole ? " (whole)" : ""}: expected ${expected ?? "no fault"}, found ${JSON.stringify(seen)}`);
    }
  }
  if (wrong.length > 0) throw new Error(`the layout check is wrong:\n${wrong.join("\n")}`);
});
