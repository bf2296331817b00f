// Faces: our nine part names (head, eyes, hair, beard, eyebrows, nose, mouth, glasses,
// clothes; "Head3b", "Eyes1d", "Hair2k", "Beard4f2", ...) mapped onto facesjs features, so the
// same names always give the same face.

const skin = ["#f2d6cb", "#ddb7a0", "#c58f6d", "#9c6b4e", "#6b4330"];
const hairColours = ["#2b1d16", "#5a3825", "#a56b3a", "#d6b370", "#8d8d8d", "#b04a2a"];
const heads = ["head1", "head2", "head3", "head4", "head5", "head6", "head7", "head8"];
const eyes = ["eye1", "eye2", "eye3", "eye4", "eye5", "eye6", "eye7", "eye8", "eye9"];
const hairs = ["short", "short2", "short3", "crop", "crop-fade", "curly", "messy", "parted", "high", "juice",
  "afro", "cornrows", "dreads", "emo", "faux-hawk", "longHair", "middle-part", "shaggy1", "shaggy2", "bald"];
const beards = ["none", "beard1", "beard2", "goatee1", "goatee2", "mustache1", "chin-strap", "soul", "neckbeard", "fullgoatee"];
const brows = ["eyebrow1", "eyebrow2", "eyebrow3", "eyebrow4"];
const noses = ["nose1", "nose2", "nose3", "nose4", "nose5", "nose6"];
const mouths = ["mouth", "mouth2", "mouth3", "mouth4", "mouth5"];
const glasses = ["none", "glasses1-primary", "glasses2-black", "glasses1-secondary", "glasses2-primary", "none"];
const jerseys = ["jersey", "jersey2", "jersey3"];

// The digits and letters after a part's prefix: "Hair2k" -> { number: 2, style: "k" }.
function parse(name, prefix) {
  const rest = (name || "").startsWith(prefix) ? name.slice(prefix.length) : "";
  const m = /^(\d*)([a-z]?)(\d*)$/.exec(rest) || [];
  return { number: parseInt(m[1] || "1", 10), style: (m[2] || "a").charCodeAt(0) - 97 + (parseInt(m[3] || "0", 10) > 1 ? 13 : 0) };
}
const pick = (list, i) => list[((i % list.length) + list.length) % list.length];

// `colors`, when given, dress the shirt in a club's two colours.
export function faceConfig(parts, colors) {
  const [head, eye, hair, beard, brow, nose, mouth, glass, clothes] = parts;
  const h = parse(head, "Head");
  const hr = parse(hair, "Hair");
  return features({
    skin: h.number - 1,
    jersey: parse(clothes, "Clothes").number - 1,
    head: h.style,
    beard: parse(beard, "Beard").style,
    eye: parse(eye, "Eyes1").style,
    brow: parse(brow, "Eyebrows").style,
    hair: hr.style,
    hairColour: hr.number - 1,
    mouth: parse(mouth, "Mouth").style,
    nose: parse(nose, "Nose").style,
    glasses: parse(glass, "Glasses1").style,
  }, colors);
}

// The face of the `i`th of each list: a few of them show every feature a face of ours may have.
export function variantConfig(i) {
  const each = { skin: i, jersey: i, head: i, beard: i, eye: i, brow: i, hair: i, hairColour: i, mouth: i, nose: i, glasses: i };
  return features(each, null);
}
export const variants = Math.max(heads.length, eyes.length, hairs.length, beards.length, brows.length, noses.length,
  mouths.length, glasses.length, jerseys.length);

function features(f, colors) {
  return {
    fatness: 0.3,
    teamColors: colors && colors.length >= 2 ? [colors[0], colors[1], "#2e9e5b"] : ["#14365c", "#d9dce1", "#2e9e5b"],
    hairBg: { id: "none" },
    body: { id: "body", color: pick(skin, f.skin), size: 1 },
    jersey: { id: pick(jerseys, f.jersey) },
    ear: { id: "ear1", size: 1 },
    head: { id: pick(heads, f.head), shave: "rgba(0,0,0,0)" },
    eyeLine: { id: "none" },
    smileLine: { id: "none", size: 1 },
    miscLine: { id: "none" },
    facialHair: { id: pick(beards, f.beard) },
    eye: { id: pick(eyes, f.eye), angle: 0 },
    eyebrow: { id: pick(brows, f.brow), angle: 0 },
    hair: { id: pick(hairs, f.hair), color: pick(hairColours, f.hairColour), flip: false },
    mouth: { id: pick(mouths, f.mouth), flip: false },
    nose: { id: pick(noses, f.nose), flip: false, size: 1 },
    glasses: { id: pick(glasses, f.glasses) },
    accessories: { id: "none" },
  };
}
