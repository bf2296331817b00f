// The browser client: draws whatever view tree the game sends, phone-sized, and sends back the
// player's touches. It knows widget kinds, never screens: every rule lives in the game.
import { drawFace } from "./face.js";
import { drawLayers, drawRing, drawChart, setTreeNow } from "./drawing.js";

const stage = document.getElementById("stage");
const overlay = document.getElementById("overlay");
const phone = document.getElementById("phone");
const statusBar = document.getElementById("status-bar");

let openedSeen = -1; // outside pages already opened
let current = null;
// While a held button is down, the page ticks: the game takes one step a tick, so a hold is as
// long as the player held it, however late the game hears of its press or its release. The
// button is kept under the finger while the game redraws the screen, so its release is not lost.
// The ticks made while the game has not yet taken the last go together in one event, at most
// a minute's (the game refuses more).
const holdTickMs = 100;
const mostTicks = 600;
let holding = null; // the id of the held button
let heldButton = null; // its element
let holdTicker = null;
let ticksWaiting = null; // the tick event not yet sent
let waiting = null;
// A row being dragged holds new trees back in the same way, until it is dropped, and so does a
// word being composed in a field, until it is committed.
let dragging = false;
let composing = null; // the field
function showWaiting() {
  setTimeout(() => {
    // Taken first: drawing it may set another tree waiting.
    const tree = waiting;
    waiting = null;
    if (tree) render(tree);
  });
}
function hold(id, button) {
  holding = id;
  heldButton = button;
  ticksWaiting = null;
  send({ type: "press", id });
  // A second finger on another button ticks no faster: the game steps the hold it has.
  holdTicker ??= setInterval(tick, holdTickMs);
}
function tick() {
  if (ticksWaiting && ticksWaiting.ticks < mostTicks) ticksWaiting.ticks++;
  else send((ticksWaiting = { type: "tick", id: holding, ticks: 1 }));
}
function letGo() {
  if (!holding) return;
  clearInterval(holdTicker);
  holdTicker = null;
  ticksWaiting = null;
  send({ type: "release", id: holding });
  holding = null;
  heldButton = null;
}
window.addEventListener("pointerup", letGo, true);
window.addEventListener("pointercancel", letGo, true);
// A page hidden or left (reloaded, closed, gone elsewhere) while a button is held lets go of it:
// the release would never come. Should the page go before its release is sent, the game lets go
// when the page's stream ends.
document.addEventListener("visibilitychange", () => {
  if (document.visibilityState === "hidden") letGo();
});
window.addEventListener("pagehide", letGo);

// A tap or swipe whose press and release straddle a redraw would reach nothing: the browser
// clicks only when both land on one element, and a swipe reads its start from the pressed one.
// While a pointer is down new trees wait, as for a held button, but never longer than a
// moment, so that a release the page never sees cannot freeze it.
const pressWaitMs = 600;
let pressedAt = null;
let pressTimer = null;
window.addEventListener("pointerdown", () => (pressedAt = performance.now()), true);
function pressEnded() {
  if (pressedAt === null) return;
  pressedAt = null;
  clearTimeout(pressTimer);
  if (waiting && !dragging) showWaiting();
}
window.addEventListener("pointerup", pressEnded, true);
window.addEventListener("pointercancel", pressEnded, true);
function pressHoldsTree(tree) {
  // A held stepper counts on screen while it is held: its trees are drawn at once.
  if (pressedAt === null || holding) return false;
  const left = pressedAt + pressWaitMs - performance.now();
  if (left <= 0) return false;
  waiting = tree;
  clearTimeout(pressTimer);
  pressTimer = setTimeout(() => {
    pressedAt = null;
    if (waiting && !dragging) showWaiting();
  }, left);
  return true;
}

// A person's double-click: the browser counts the clicks of a run itself (a click's `detail` is 2
// for the second). A counted second click made after its first one changed the screen or opened
// an alert is dropped, as the game drops one sent before the next screen was drawn: he meant the
// screen he clicked, not what came under the pointer. Single clicks, however quick, keys, drags
// and holds are not counted clicks.
let clickRunOn = null; // the screen and alert shown at the first click of the run
const shownNow = () => `${current?.token}/${current?.alert?.token ?? ""}`;
function laterClickOnAnother(ev) {
  return ev.detail > 1 && clickRunOn !== null && clickRunOn !== shownNow();
}
window.addEventListener(
  "mousedown",
  (ev) => {
    // Nor does its press take the focus there.
    if (laterClickOnAnother(ev)) ev.preventDefault();
  },
  true,
);
window.addEventListener(
  "click",
  (ev) => {
    if (laterClickOnAnother(ev)) {
      ev.stopPropagation();
      ev.preventDefault();
    } else if (ev.detail <= 1) clickRunOn = shownNow();
  },
  true,
);

// An alert takes the keyboard: Return answers it with its preferred action (or the button the
// player has moved the focus to), Escape with its cancel action. A key held down since before the
// alert came (Return in the field that brought it) answers nothing.
document.addEventListener(
  "keydown",
  (ev) => {
    const alert = current?.alert;
    if (!alert || (ev.key !== "Enter" && ev.key !== "Escape")) return;
    if (ev.key === "Enter" && !ev.repeat && document.activeElement?.closest?.(".alert-actions")) return;
    ev.preventDefault();
    if (ev.repeat) return;
    const index = ev.key === "Enter" ? alert.preferred : alert.cancel;
    if (index !== undefined) send({ type: "alert", action: alert.actions[index].title, screen: alert.token });
  },
  true,
);

// ---- talking to the game ----

// This load of the page, named in its events and its stream (a reload is another page): the
// game lets go of a button this page held once the page has gone.
const pageId = Array.from(crypto.getRandomValues(new Uint8Array(8)), (b) => b.toString(16).padStart(2, "0"))
  .join("");

// Events go one at a time, in the order the player made them.
let queue = Promise.resolve();
let inFlight = 0; // events the game has not answered yet: what the page shows is newer
let refocusing = false; // the page itself puts the caret back after a redraw
let rendering = false; // the page is being drawn anew: a field taken out meanwhile was not left
let leaving = null; // the field the player left, until the game has heard it
const typed = new Map(); // what the player typed in each field, until the game has answered it all
function send(event) {
  // Each event names the screen shown when the player made it: the game drops one made on a
  // screen that has gone since (the second click of a double-click that opened the next one).
  if (event.screen === undefined && current?.token !== undefined) event.screen = current.token;
  event.page = pageId;
  inFlight++;
  queue = queue.then(() => post(event));
  return queue;
}

// The game answers /api/ only to a page holding its launch's session cookie, which comes with
// the page's own files; after the game restarts, the page fetches them again for the new one.
function renewSession() {
  return fetch("/", { cache: "no-store" });
}

async function post(event) {
  if (event === ticksWaiting) ticksWaiting = null; // sent as it is now
  let tree = null;
  const attempt = () =>
    fetch("/api/event", {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify(event),
      // A release outlives the page that sends it as it goes.
      keepalive: event.type === "release",
    });
  try {
    let reply = await attempt();
    if (reply.status === 403) {
      await renewSession();
      reply = await attempt();
    }
    if (reply.ok) tree = readTree(await reply.text());
  } catch {
    phone.dataset.state = "offline";
  }
  inFlight--;
  if (event.type === "blur" && leaving === event.id) leaving = null;
  if (inFlight === 0) typed.clear();
  if (tree) render(tree);
}

// A tree may come again as the same text (the first one, asked for and then by the stream; the
// answer to an event that changed nothing): it is read once.
let lastText = null;
let lastTree = null;
function readTree(text) {
  if (text !== lastText) {
    lastTree = JSON.parse(text);
    lastText = text;
  }
  return lastTree;
}

// A live game at its fastest can stream trees quicker than a slow machine draws them: only the
// newest one waiting is drawn, so the page never falls behind the game (a pause shows at once).
let streamed = null;
function drawStreamed() {
  const data = streamed;
  streamed = null;
  render(readTree(data));
}

function connect() {
  const source = new EventSource(`/api/stream?page=${pageId}`);
  source.onmessage = (message) => {
    if (streamed === null) setTimeout(drawStreamed);
    streamed = message.data;
  };
  source.onerror = () => {
    phone.dataset.state = "offline";
    // The browser retries a dropped stream by itself, but not one the game refused (a new
    // launch that does not know this page's session yet, or too many open pages).
    if (source.readyState === EventSource.CLOSED) setTimeout(reconnect, 1000);
  };
  source.onopen = () => {
    phone.dataset.state = "live";
  };
}

function reconnect() {
  renewSession()
    .then(() => fetch("/api/tree"))
    .then((reply) => (reply.ok ? reply.text() : Promise.reject(reply.status)))
    .then((text) => {
      render(readTree(text));
      connect();
    })
    .catch(() => setTimeout(reconnect, 1000));
}

function reportSystemStyle() {
  const dark = window.matchMedia("(prefers-color-scheme: dark)");
  const tell = () => send({ type: "style", style: dark.matches ? "dark" : "light" });
  dark.addEventListener("change", tell);
  tell();
}

// ---- helpers ----

function el(tag, className, parent) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (parent) parent.appendChild(e);
  return e;
}

let systemFonts = null; // the families of var(--sys), which a canvas cannot read
function fontCss(font) {
  if (!font) return "";
  systemFonts ??= getComputedStyle(document.documentElement).getPropertyValue("--sys").trim();
  // The system's family, not bold, goes without saying in the tree.
  const family = (font.family ?? "system") === "system" ? systemFonts : `"${font.family}", ${systemFonts}`;
  return `${font.bold ? 700 : 400} ${font.size}px ${family}`;
}

function symbolSpan(name, color, parent) {
  const s = el("span", "symbol", parent);
  const url = `url("/icons/${encodeURIComponent(name)}.svg")`;
  s.style.webkitMaskImage = url;
  s.style.maskImage = url;
  if (color) s.style.backgroundColor = color;
  return s;
}

// A node's classes and inline style, from its layout and the properties every view has, made
// as text and set at once: a long list has thousands of views.
const aligned = { start: "flex-start", center: "center", end: "flex-end", stretch: "stretch" };
const justified = { start: "flex-start", center: "center", end: "flex-end", between: "space-between" };
// A node without a layout is a vertical stack, as a layout without an axis is.
function layoutLook(layout = {}, look) {
  look.cls += ` axis-${layout.axis || "v"}`;
  if (layout.spacing) look.css += `gap:${layout.spacing}px;`;
  if (layout.padding) look.css += `padding:${layout.padding[0]}px ${layout.padding[3]}px ${layout.padding[2]}px ${layout.padding[1]}px;`;
  if (layout.margin) look.css += `margin:${layout.margin[0]}px ${layout.margin[3]}px ${layout.margin[2]}px ${layout.margin[1]}px;`;
  if (layout.align) look.css += `align-items:${aligned[layout.align]};`;
  if (layout.justify) look.css += `justify-content:${justified[layout.justify]};`;
  if (layout.width !== undefined) look.css += `width:${layout.width}px;flex-shrink:0;`;
  if (layout.height !== undefined) look.css += `height:${layout.height}px;flex-shrink:0;`;
  if (layout.grow) look.css += `flex:${layout.grow} 1 0;`;
  if (layout.scroll) look.cls += " scroll";
  if (layout.wrap) {
    look.css += "flex-wrap:wrap;";
    look.cls += " wraps";
  }
  if (layout.byContent) look.cls += " by-content";
}

function commonLook(p, look) {
  if (p.hidden) look.css += "display:none;";
  if (p.alpha !== undefined) look.css += `opacity:${p.alpha};`;
  if (p.background) look.css += `background-color:${p.background};`;
  if (p.cornerRadius) look.css += `border-radius:${p.cornerRadius}px;`;
  if (p.borderWidth) look.css += `border:${p.borderWidth}px solid ${p.borderColor || "transparent"};`;
  if (p.clips) look.css += "overflow:hidden;";
  if (p.shadow) {
    const s = p.shadow;
    look.css += `box-shadow:${s.offset[0]}px ${s.offset[1]}px ${s.radius}px ${hexAlpha(s.color, s.opacity)};`;
  }
  if (p.size) look.css += `width:${p.size[0]}px;height:${p.size[1]}px;flex-shrink:0;`;
  if (p.interaction === false) look.css += "pointer-events:none;";
  if (p.tap) look.css += "cursor:pointer;";
}

// A label's own look: its box lays out (aligns) its text and draws none.
function labelLook(p, look) {
  look.cls += " label";
  const lines = p.lines ?? 1;
  if (lines === 1) look.cls += " one-line";
  // A label of a few lines shows no more than those, its last one ending in an ellipsis.
  else if (lines > 1) look.cls += " few-lines";
  look.css += `font:${fontCss(p.font)};`;
  if (p.textColor) look.css += `color:${p.textColor};`;
  if (p.alignment) look.css += `text-align:${p.alignment};justify-content:${{ left: "flex-start", center: "center", right: "flex-end" }[p.alignment]};`;
}

function hexAlpha(hex, opacity) {
  if (!hex) return "transparent";
  const a = Math.round(parseInt(hex.slice(7, 9) || "ff", 16) * opacity);
  return hex.slice(0, 7) + a.toString(16).padStart(2, "0");
}

// ---- views ----

const kinds = {
  view(node, e) {},
  cell(node, e) {},
  label(node, e) {
    const p = node.props;
    // The text is drawn by a box of its own (its look is labelLook's): a line of it that cannot
    // fit, a word wider than the box included, ends in an ellipsis there.
    const text = el("span", null, e);
    text.textContent = p.text;
    if ((p.lines ?? 1) > 1) text.style.webkitLineClamp = String(p.lines);
    // A label that may shrink its text to fit (fitLabels) keeps the size it shrinks from.
    if (p.minScale && p.font) {
      e.setAttribute("data-min-scale", p.minScale);
      e.setAttribute("data-size", p.font.size);
      e._font = p.font;
    }
  },
  button(node, e) {
    const p = node.props;
    const b = el("button", "button", e);
    b.dataset.id = node.id;
    b.style.font = fontCss(p.font);
    if (p.titleColor) b.style.color = p.titleColor;
    else if (p.tint) b.style.color = p.tint;
    if (p.symbol) symbolSpan(p.symbol, p.tint || p.titleColor, b);
    if (p.image) imageTag(p.image, b);
    if (p.title) el("span", null, b).textContent = p.title;
    b.disabled = p.enabled === false;
    b.style.flex = "1";
    b.style.alignSelf = "stretch";
    // Hidden by the screen: kept in its place, neither shown nor touched.
    if (p.blank) b.style.visibility = "hidden";
    if (p.holdable) {
      b.addEventListener("pointerdown", () => {
        leaveField();
        hold(node.id, b);
      });
    }
    b.addEventListener("click", (ev) => {
      ev.stopPropagation();
      send({ type: "tap", id: node.id });
    });
  },
  image(node, e) {
    const p = node.props;
    e.classList.add("image");
    if (p.symbol) symbolSpan(p.symbol, p.tint, e);
    else if (p.image && p.tint) tintedImage(p.image, p.tint, e);
    else if (p.image) imageTag(p.image, e);
    else if (p.face) {
      e.classList.add("face");
      drawFace(e, p.face, p.faceColors);
    }
  },
  segments(node, e) {
    const p = node.props;
    e.classList.add("segments");
    if (p.background) e.style.backgroundColor = p.background;
    p.titles.forEach((title, i) => {
      const b = el("button", null, e);
      b.textContent = title;
      const on = i === p.selected;
      b.style.font = fontCss(on ? p.selectedFont : p.font);
      if (on) {
        b.style.backgroundColor = p.selectedTint || "#fff";
        if (p.selectedTitleColor) b.style.color = p.selectedTitleColor;
      } else if (p.titleColor) b.style.color = p.titleColor;
      b.disabled = p.enabled === false;
      b.addEventListener("click", (ev) => {
        ev.stopPropagation();
        if (!on) send({ type: "segment", id: node.id, index: i });
      });
    });
  },
  switch(node, e) {
    const p = node.props;
    const box = el("input", "switch", e);
    box._props = p;
    box.type = "checkbox";
    box.checked = p.on;
    box.disabled = p.enabled === false;
    if (p.on && p.onTint) box.style.backgroundColor = p.onTint;
    else if (p.on) box.style.backgroundColor = "#2e9e5b";
    box.addEventListener("change", () => send({ type: "switch", id: node.id, on: box.checked }));
  },
  textField(node, e) {
    textInput(node, e);
  },
  searchBar(node, e) {
    e.classList.add("search-bar");
  },
  progress(node, e) {
    const p = node.props;
    e.classList.add("progress");
    if (p.trackTint) e.style.backgroundColor = p.trackTint;
    const bar = el("div", null, e);
    bar.style.width = `${p.progress * 100}%`;
    if (p.progressTint) bar.style.backgroundColor = p.progressTint;
  },
  spinner(node, e) {
    const p = node.props;
    e.classList.add("spinner");
    if (p.color) e.style.borderTopColor = p.color;
  },
  ring(node, e) {
    e.classList.add("ring");
    drawRing(e, node.props);
  },
  chart(node, e) {
    e.classList.add("chart");
    drawChart(e, node.props);
  },
  table(node, e, old) {
    drawTable(node, e, old);
  },
  collection(node, e, old) {
    drawCollection(node, e, old);
  },
};

function imageTag(name, parent) {
  const img = el("img", null, parent);
  img.alt = "";
  // All our art is SVG; a name we lack shows nothing.
  img.src = `/images/${encodeURIComponent(name)}.svg`;
  img.onerror = () => img.remove();
  return img;
}

// A tinted image is drawn as its shape in the tint, as symbols are.
function tintedImage(name, color, parent) {
  const s = el("span", "symbol", parent);
  const url = `url("/images/${encodeURIComponent(name)}.svg")`;
  s.style.webkitMaskImage = url;
  s.style.maskImage = url;
  s.style.backgroundColor = color;
  return s;
}

function textInput(node, e) {
  const p = node.props;
  const input = el("input", "text-field", e);
  input._props = p;
  input.dataset.id = node.id;
  input.value = p.text;
  input.placeholder = p.placeholder || "";
  input.type = p.keyboard === "number" ? "number" : p.keyboard === "url" ? "url" : "text";
  input.style.font = fontCss(p.font);
  if (p.textColor) input.style.color = p.textColor;
  input.style.flex = "1";
  input.addEventListener("click", (ev) => ev.stopPropagation());
  // The game learns that the player is editing, so trees made meanwhile keep the field.
  input.addEventListener("focus", () => {
    if (!refocusing && !p.editing) send({ type: "focus", id: node.id });
  });
  const tell = () => {
    typed.set(node.id, { screen: current?.token, text: input.value });
    send({ type: "type", id: node.id, text: input.value });
  };
  // A word composed through an input method (Chinese, Japanese, ...) is the player's only once
  // committed: while it is composed the game hears nothing and the field is not drawn anew, which
  // would end the composition and leave its pieces in the text.
  input.addEventListener("compositionstart", () => (composing = input));
  input.addEventListener("compositionend", () => {
    composing = null;
    tell();
    if (waiting && !dragging) showWaiting();
  });
  input.addEventListener("input", (ev) => {
    if (!ev.isComposing && composing !== input) tell();
  });
  input.addEventListener("keydown", (ev) => {
    // Return that commits a composed word ends no editing.
    if (ev.key === "Enter" && !ev.isComposing) send({ type: "return", id: node.id });
  });
  // Leaving the field (a click elsewhere, the Tab key, the window losing focus) ends its editing
  // as Enter does. The browser moves the focus when a press begins, so this goes before the
  // click that follows it. A field a redraw takes out and puts back has not been left.
  input.addEventListener("blur", () => {
    if (rendering || !input.isConnected) return;
    leaving = node.id;
    send({ type: "blur", id: node.id });
  });
  if (p.editing) input.dataset.focus = "1";
}

// A press that acts before the browser moves the focus (a held button, a dragged row) first
// leaves the field being typed in, as any click does.
function leaveField() {
  if (document.activeElement?.tagName === "INPUT") document.activeElement.blur();
}

// A label (or a bar's title) whose text cannot fit its box at its size shrinks it, as far as the
// label allows, to the largest size at which it fits; only what even the smallest cannot hold
// ends in an ellipsis. A size found is kept for the same text in a box of the same width, so a
// list drawn again is not measured again. The boxes are measured together, all read before any
// is written: one layout for them all. A line of text is measured on a canvas, which takes no
// layout, and its size checked in the page; text of more lines, and a line the canvas misjudged,
// is measured in the page a few times, halving the range of sizes each time: one layout a step,
// however many labels. Fitted again whenever the screen's width changes or a font comes.
const fitSteps = 6;
const fitted = new Map(); // "font/lines/width/text" → the share of its size it fits at
const mostFitted = 5000;
// A navigation bar's title, at its size unless the game gives it a font (as the style sheet has
// it), and the share of that it may shrink to.
const titleSize = 16;
const titleMinScale = 0.7;
const ruler = document.createElement("canvas").getContext("2d");
function naturalWidth(text, font) {
  ruler.font = fontCss(font);
  return ruler.measureText(text).width;
}
// A label's size, as a share of its own (its font's); one never shrunk keeps its font's.
function setScale(l, scale) {
  if ((l.e._scale ?? 1) === scale) return;
  l.e._scale = scale;
  l.e.style.fontSize = `${l.size * scale}px`;
}
// A text box's scroll width is whole points, but a word past its edge by less than one ends its
// line in an ellipsis as well: the words are measured as drawn (not the blanks, which hang past
// the edge at a line's end and show nothing).
const range = document.createRange();
function overflows(box) {
  if (box.scrollHeight > box.clientHeight) return true;
  const { left, right } = box.getBoundingClientRect();
  const text = box.firstChild;
  for (const word of text?.textContent.matchAll(/\S+/g) ?? []) {
    range.setStart(text, word.index);
    range.setEnd(text, word.index + word[0].length);
    for (const part of range.getClientRects()) if (part.left < left - 0.01 || part.right > right + 0.01) return true;
  }
  return false;
}
function fit(elements) {
  let labels = [];
  for (const e of elements) {
    // A label's text lies in a box of its own; a bar's title is its own box.
    const text = e.matches(".label") ? e.firstElementChild : e;
    if (text) labels.push({ e, text, size: Number(e.dataset.size), low: Number(e.dataset.minScale), high: 1 });
  }
  // One shrunk before, in a box as wide as then, stays as it is; any other is measured at its own
  // size, one shrunk before starting from there again.
  labels = labels.filter((l) => (l.e._scale ?? 1) === 1 || l.e._fitWidth !== l.text.clientWidth);
  for (const l of labels) setScale(l, 1);
  const open = [];
  const guessed = [];
  for (const l of labels) {
    l.key = `${l.e.style.font}/${l.text.style.webkitLineClamp}/${l.text.clientWidth}/${l.text.textContent}`;
    l.scale = fitted.get(l.key);
    if (l.scale !== undefined) continue;
    if (!overflows(l.text)) l.scale = 1;
    else if (l.e._font && l.e.classList.contains("one-line")) {
      // A hair under the width the canvas finds, so that rounding in the page does not cut it.
      const width = l.text.getBoundingClientRect().width - 0.5;
      l.scale = Math.min(1, Math.max(l.low, width / naturalWidth(l.text.textContent, l.e._font)));
      guessed.push(l);
    } else open.push(l);
  }
  for (const l of labels) if (l.scale !== undefined) setScale(l, l.scale);
  // A guess that still does not fit is measured as the rest are, below it.
  for (const l of guessed)
    if (l.scale > l.low && overflows(l.text)) {
      l.high = l.scale;
      open.push(l);
    }
  for (let step = 0; step < fitSteps && open.length > 0; step++) {
    for (const l of open) setScale(l, (l.low + l.high) / 2);
    for (const l of open) {
      if (overflows(l.text)) l.high = (l.low + l.high) / 2;
      else l.low = (l.low + l.high) / 2;
    }
  }
  // The largest size found to fit, or the smallest allowed.
  for (const l of open) {
    l.scale = l.low;
    setScale(l, l.scale);
  }
  if (fitted.size > mostFitted) fitted.clear();
  for (const l of labels) fitted.set(l.key, l.scale);
  for (const l of labels) if (l.scale < 1) l.e._fitWidth = l.text.clientWidth;
}

// The labels of a list's rows far out of sight, which the page does not lay out until they come
// near (.far), are fitted as they come near, before they are in sight. The walks, which measure
// every row, have them all fitted first (`fitFarRows`).
function fitLabels() {
  fit([...stage.querySelectorAll("[data-min-scale]")].filter((e) => !e.closest(".far")?._skipped));
}
function fitRow(r) {
  r._fitted = true;
  fit(r.querySelectorAll("[data-min-scale]"));
}
function farRowShown(ev) {
  const r = ev.currentTarget;
  r._skipped = ev.skipped;
  if (!ev.skipped && !r._fitted) fitRow(r);
}
stage.fitFarRows = () => {
  const rows = [...stage.querySelectorAll(".row.far")].filter((r) => !r._fitted);
  for (const r of rows) r._fitted = true;
  fit(rows.flatMap((r) => [...r.querySelectorAll("[data-min-scale]")]));
};
// A new width or a font that comes changes every width measured before.
function fitAllLabels(entries) {
  if (entries?.[0]) stageHeight = entries[0].contentRect.height;
  for (const e of stage.querySelectorAll("[data-min-scale]")) e._fitWidth = undefined;
  for (const r of stage.querySelectorAll(".row.far")) r._fitted = !r._skipped;
  fitLabels();
}
new ResizeObserver(fitAllLabels).observe(stage);
document.fonts.addEventListener("loadingdone", () => {
  fitted.clear();
  fitAllLabels();
});

// ---- a tree drawn over the one before ----
// Every element drawn for a node keeps its node (`_node`) and the elements of its children
// (`_kids`). A tree drawn over the one before keeps the element of each node equal to the node
// it was drawn for, whole; a node whose own properties are as before keeps its element, and only
// its children are drawn again; any other node is drawn anew, and takes over the elements of its
// children that are equal to theirs. An element's handlers read the node it was drawn for, so it
// is only ever kept for an equal one.

// Whether two values of trees are equal. A node found equal to one drawn before is remembered
// with it, so that a subtree is compared once, however deep below it a change lies.
const equalTo = new WeakMap(); // a node → the node drawn before that it equals
function same(a, b) {
  if (a === b) return true;
  if (typeof a !== "object" || typeof b !== "object" || a === null || b === null) return false;
  if (Array.isArray(a)) {
    if (!Array.isArray(b) || a.length !== b.length) return false;
    for (let i = 0; i < a.length; i++) if (!same(a[i], b[i])) return false;
    return true;
  }
  if (Array.isArray(b)) return false;
  if (equalTo.get(b) === a) return true;
  let keys = 0;
  for (const k in a) {
    if (!Object.hasOwn(b, k) || !same(a[k], b[k])) return false;
    keys++;
  }
  for (const k in b) keys--;
  if (keys !== 0) return false;
  if (b.kind !== undefined) equalTo.set(b, a);
  return true;
}

// A node's own properties: all but its children (and a table's rows, which it draws itself, and
// how many it has: a list that grows by a row, a live game's plays, keeps its element; not in
// edit mode, where each row's handle counts the rows of every section).
function sameOwn(a, b) {
  if (a.kind !== b.kind || a.id !== b.id || !same(a.layout, b.layout)) return false;
  if (a.kind !== "table") return same(a.props, b.props);
  return same(tableOwn(a.props), tableOwn(b.props));
}
function tableOwn({ shown, rowCount, sections, ...own }) {
  return own.editing ? { rowCount, sections, ...own } : { sections: sections.map(({ rows, ...section }) => section), ...own };
}

// Elements put aside by key, several for one key (a list's variants: each panel of the league's
// lists is its own table of one id), the longest aside going first when there are too many.
class Aside {
  constructor(most) {
    this.most = most;
    this.byKey = new Map();
    this.order = [];
  }
  put(key, e) {
    const list = this.byKey.get(key) ?? [];
    if (list.includes(e)) return;
    list.push(e);
    this.byKey.set(key, list);
    this.order.push([key, e]);
    while (this.order.length > this.most) {
      const [oldKey, oldest] = this.order.shift();
      this.remove(oldKey, oldest);
    }
  }
  // The one put aside under `key` that `fits`, taken back.
  take(key, fits) {
    const e = this.byKey.get(key)?.find(fits);
    if (!e) return null;
    this.remove(key, e);
    this.order.splice(this.order.findIndex(([, x]) => x === e), 1);
    return e;
  }
  remove(key, e) {
    const list = this.byKey.get(key);
    list.splice(list.indexOf(e), 1);
    if (list.length === 0) this.byKey.delete(key);
  }
}

// Lists, grids and views of many children drawn before and since taken out whole, by id: one that
// comes back as any of them was (a panel, a segment gone back to) is put back.
// (A view drawn over is not kept: what it held may have gone to the view drawn in its place.)
const dropped = new Aside(24);
function drop(e) {
  const node = e?._node;
  if (!node || !(node.kind === "table" || node.kind === "collection" || (node.kind === "view" && node.children?.length > 3))) return;
  dropped.put(node.id, e);
  takenOut(e);
}
// Out of the page, a list's rows far out of sight are so again, a grid is scrolled to where the
// game has it once back, and a list or a scroll area is at its top, as one drawn anew would be:
// how far it was scrolled no longer holds.
function takenOut(e) {
  for (const r of e.querySelectorAll(".row.far")) r._skipped = true;
  for (const c of [e, ...e.querySelectorAll(".collection")]) if (c.classList.contains("collection")) c._unscrolled = true;
  for (const s of [e, ...e.querySelectorAll(".table, .scroll")]) scrolled.delete(s);
}
function dropAll(left) {
  for (const e of left?.values() ?? []) drop(e);
}

// The elements of the nodes drawn before, by id, each to be taken once.
function byId(elements) {
  if (!elements?.length) return null;
  const m = new Map();
  for (const e of elements) m.set(e._node.id, e);
  return m;
}
function take(m, id) {
  const e = m?.get(id);
  if (e) m.delete(id);
  return e;
}

// Makes `list` the children of `e` from its `from`th on, moving only what changed places.
function placeChildren(e, list, from = 0) {
  const keep = new Set(list);
  for (let c = e.children[from]; c; ) {
    const next = c.nextElementSibling;
    if (!keep.has(c) && !c._trails) c.remove();
    c = next;
  }
  let at = e.children[from] ?? null;
  for (const c of list) {
    if (c === at) at = at.nextElementSibling;
    else e.insertBefore(c, at);
  }
}

// The element of `node`, drawn over `old`, the element drawn for it before (if any); placed by
// the caller.
function drawNode(node, old) {
  const was = old?._node;
  if (was && same(was, node)) return old;
  if (was && sameOwn(was, node)) {
    old._node = node;
    if (node.kind === "table") drawRows(node, old, true);
    else {
      const before = byId(old._kids);
      const kids = (node.children || []).map((child) => drawNode(child, take(before, child.id)));
      if (kids.length !== old._kids.length || kids.some((k, i) => k !== old._kids[i])) placeChildren(old, kids, old._lead);
      old._kids = kids;
      dropAll(before);
    }
    return old;
  }
  const kept = dropped.take(node.id, (e) => same(e._node, node));
  if (kept) {
    drop(old);
    return kept;
  }
  const e = document.createElement("div");
  e._node = node;
  const p = node.props || {};
  const look = { cls: "v", css: "" };
  layoutLook(node.layout, look);
  commonLook(p, look);
  if (node.kind === "label") labelLook(p, look);
  e.className = look.cls;
  if (look.css) e.setAttribute("style", look.css);
  e.setAttribute("data-id", node.id);
  (kinds[node.kind] || kinds.view)(node, e, old);
  // The children come after what the kind draws, and before what follows them here.
  e._lead = e.children.length;
  const before = byId(old?._kids);
  e._kids = (node.children || []).map((child) => e.appendChild(drawNode(child, take(before, child.id))));
  dropAll(before);
  if (node.kind === "searchBar" && p.cancel) {
    const cancel = el("button", "button", e);
    cancel._trails = true;
    cancel.textContent = "Cancel";
    cancel.addEventListener("click", (ev) => {
      ev.stopPropagation();
      send({ type: "cancel", id: node.id });
    });
  }
  if (p.layers) drawLayers(e, p.layers)._trails = true;
  if (p.tap && !["button", "segments", "switch"].includes(node.kind)) {
    e.addEventListener("click", (ev) => {
      ev.stopPropagation();
      send({ type: "tap", id: innermostId(ev.target, e) ?? node.id });
    });
  }
  if (p.swipes) addSwipe(e, node.id, p.swipes);
  return e;
}

// The innermost view under a touch, so gestures of the views around it can decide.
function innermostId(target, stop) {
  for (let t = target; t; t = t.parentElement) {
    if (t.dataset && t.dataset.id) return t.dataset.id;
    if (t === stop) break;
  }
  return null;
}

function addSwipe(e, id, directions) {
  let start = null;
  e.addEventListener("pointerdown", (ev) => (start = { x: ev.clientX, y: ev.clientY }));
  e.addEventListener("pointerup", (ev) => {
    if (!start) return;
    const dx = ev.clientX - start.x;
    const dy = ev.clientY - start.y;
    start = null;
    let dir = null;
    if (Math.abs(dx) > 40 && Math.abs(dx) > Math.abs(dy)) dir = dx < 0 ? "left" : "right";
    else if (Math.abs(dy) > 40) dir = dy < 0 ? "up" : "down";
    if (dir && directions.includes(dir)) send({ type: "swipe", id, direction: dir });
  });
}

// While a tree is drawn: how far its tables were scrolled before, by id, and the stage's height.
let scrolledBefore = new Map();
let stageHeight = 0;
// Each list and scroll area scrolled, with how far (a scroll's event reads it as it is drawn).
const scrolled = new WeakMap();
stage.addEventListener(
  "scroll",
  (ev) => {
    if (ev.target.dataset?.id) scrolled.set(ev.target, ev.target.scrollTop);
  },
  { capture: true, passive: true },
);

// The row whose swipe actions are open, kept across redraws: "table id:section.row".
let swipedRow = null;

function drawTable(node, e, old) {
  e.classList.add("table");
  drawRows(node, e, false, old);
}

// A table's rows, drawn over those of `old`: in its own element (`inPlace`, the table's own
// properties as before) the rows equal to those before are kept whole; in a table drawn anew,
// their cells are.
function drawRows(node, e, inPlace, old = e) {
  const p = node.props;
  const rowsBefore = new Map();
  const cellsBefore = new Map();
  const rowsShownBefore = old?._rows ?? [];
  for (const r of rowsShownBefore) {
    if (inPlace) rowsBefore.set(`${r._row.section}.${r._row.row}`, r);
    cellsBefore.set(r._cell._node.id, r._cell);
  }
  const bySection = new Map();
  for (const row of p.shown) {
    if (!bySection.has(row.section)) bySection.set(row.section, []);
    bySection.get(row.section).push(row);
  }
  // Where each row lies, as far as its height says, and what of the table is in sight or near it:
  // the rows further away are laid out only when they come near. Not in a table that shows more
  // rows as its end comes in sight: that end lies where all its rows as drawn put it.
  const top = scrolledBefore.get(node.id) ?? 0;
  const more = p.firstRow + p.shown.length < p.rowCount;
  const near = more ? [-Infinity, Infinity] : [top - stageHeight, top + 2 * stageHeight];
  let y = 0;
  const list = [];
  if (p.firstRow > 0) {
    y += 30;
    if (!e._earlier) {
      e._earlier = el("div", "more");
      e._earlier.textContent = "▲ earlier rows";
      e._earlier.addEventListener("click", () => send({ type: "scroll", id: node.id, firstRow: Math.max(0, p.firstRow - 30) }));
    }
    list.push(e._earlier);
  }
  e._headers ??= [];
  e._rows = [];
  p.sections.forEach((section, s) => {
    if (section.header && section.headerHeight !== 0.0) {
      y += section.headerHeight ?? 30;
      if (!e._headers[s]) {
        const h = (e._headers[s] = el("div", "section-header"));
        h.textContent = section.header;
        h.dataset.section = s;
      }
      list.push(e._headers[s]);
    }
    for (const row of bySection.get(s) || []) {
      let r = take(rowsBefore, `${row.section}.${row.row}`);
      if (r && sameRow(r._row, row)) redrawCell(r, row);
      else r = (!p.editing && spareRows.take(row.cell.id, (spare) => same(spare._row, row))) || drawRow(node, e, row, cellsBefore.get(row.cell.id), y + row.height < near[0] || y > near[1]);
      y += row.height;
      cellsBefore.delete(row.cell.id);
      e._rows.push(r);
      list.push(r);
    }
  });
  if (more) {
    if (e._more?._shown !== p.shown.length) e._more = moreRows(node);
    list.push(e._more);
  }
  if (inPlace) placeChildren(e, list);
  else e.append(...list);
  // The rows taken out whole (their cells not drawn into others) are kept aside, by cell: a panel
  // gone back to puts them back. Not a row that moves, whose handle works its table.
  const now = new Set(e._rows);
  for (const r of rowsShownBefore)
    if (!now.has(r) && r._cell.parentElement === r && !r.classList.contains("editing")) {
      r._skipped = true;
      spareRows.put(r._cell._node.id, r);
    }
}
// Rows taken out of their table, by their cell's id (which holds the table's): a row of the same
// place in each of a list's variants.
const spareRows = new Aside(400);

function moreRows(node) {
  const p = node.props;
  const more = el("div", "more");
  more._shown = p.shown.length;
  more.textContent = "▼ more rows";
  const next = () => send({ type: "scroll", id: node.id, firstRow: p.firstRow + Math.max(1, p.shown.length - 20) });
  more.addEventListener("click", next);
  new IntersectionObserver((entries, observer) => {
    if (entries.some((x) => x.isIntersecting)) {
      observer.disconnect();
      next();
    }
  }).observe(more);
  return more;
}

// A row's own part (its place, height and swipe actions, which its handlers read) is as before:
// the row stays, and only its cell is drawn again over the one before.
function sameRow(a, b) {
  const { cell: cellA, ...ownA } = a;
  const { cell: cellB, ...ownB } = b;
  return same(ownA, ownB);
}
function redrawCell(r, row) {
  r._row = row;
  const cell = drawNode(row.cell, r._cell);
  if (cell !== r._cell) {
    cell.classList.add("cell");
    r._cell.replaceWith(cell);
    r._cell = cell;
  }
  r.classList.toggle("selected", !!row.cell.props.selected);
}

function drawRow(node, table, row, cellBefore, far) {
  const p = node.props;
  const r = el("div", far ? "row far" : "row");
  r._row = row;
  r.style.minHeight = `${row.height}px`;
  if (far) {
    r.style.containIntrinsicSize = `auto ${row.height}px`;
    r._skipped = true;
    r.addEventListener("contentvisibilityautostatechange", farRowShown);
  }
  r.dataset.section = row.section;
  r.dataset.row = row.row;
  if (row.cell.props.selected) r.classList.add("selected");
  const cell = (r._cell = r.appendChild(drawNode(row.cell, cellBefore)));
  cell.classList.add("cell");
  // In edit mode a touch on a row moves it by its handle and selects nothing.
  if (!p.editing) r.addEventListener("click", () => send({ type: "select", id: node.id, section: row.section, row: row.row }));
  if (row.swipeActions) {
    const key = `${node.id}:${row.section}.${row.row}`;
    r.dataset.swipeKey = key;
    if (swipedRow === key) r.classList.add("swiped");
    const actions = el("div", "swipe-actions", r);
    for (const a of row.swipeActions) {
      const b = el("button", null, actions);
      b.style.backgroundColor = a.color || "#2e9e5b";
      if (a.symbol) symbolSpan(a.symbol, "#fff", b);
      if (a.title) el("span", null, b).textContent = a.title;
      b.addEventListener("click", (ev) => {
        ev.stopPropagation();
        swipedRow = null;
        send({ type: "swipeAction", id: node.id, section: row.section, row: row.row, action: a.title || a.symbol });
      });
    }
    let x0 = null;
    r.addEventListener("pointerdown", (ev) => (x0 = ev.clientX));
    r.addEventListener("pointerup", (ev) => {
      if (x0 !== null && ev.clientX - x0 > 40) {
        swipedRow = key;
        r.classList.add("swiped");
      }
      x0 = null;
    });
    r.addEventListener("contextmenu", (ev) => {
      ev.preventDefault();
      swipedRow = r.classList.toggle("swiped") ? key : null;
    });
  }
  if (p.editing) {
    r.classList.add("editing");
    addReorderHandle(node.id, table, r, row, p.sections);
  }
  return r;
}

// The handle of a row in edit mode. Pressed (mouse or touch), it drags the row along; a line
// shows where it would land: before the row under the pointer or after it, by the row's half,
// or first in a section whose title is under the pointer (an empty section has only that).
// Held near the table's top or bottom edge, the table scrolls, faster nearer the edge, so a far
// section can be reached, but not past its last row: the dragged row, moved down with the
// scroll, would lengthen the table without end. Dropped, it sends "move" with the place the row
// ends at in its new section.
function addReorderHandle(tableId, table, r, row, sections) {
  const handle = el("div", "reorder", r);
  handle.setAttribute("aria-label", "Move");
  let drag = null;
  const end = () => {
    if (!drag) return;
    cancelAnimationFrame(drag.frame);
    drag.line.remove();
    r.classList.remove("dragging");
    r.style.transform = "";
    drag = null;
    dragging = false;
  };
  // The place under the pointer: a section and the index a row would be put before there.
  const placeAt = (x, y) => {
    for (const under of document.elementsFromPoint(x, y)) {
      if (under === r || r.contains(under)) continue;
      const target = under.closest(".row, .section-header");
      if (!target || target.parentElement !== table || target.dataset.section === undefined) continue;
      const section = Number(target.dataset.section);
      if (target.classList.contains("section-header")) return { section, index: 0, edge: target, after: true };
      const box = target.getBoundingClientRect();
      const after = y > box.top + box.height / 2;
      return { section, index: Number(target.dataset.row) + (after ? 1 : 0), edge: target, after };
    }
    return null;
  };
  const follow = () => {
    const box = table.getBoundingClientRect();
    r.style.transform = `translateY(${drag.y - drag.y0 + table.scrollTop - drag.scroll0}px)`;
    drag.place = placeAt(drag.x, drag.y);
    drag.line.hidden = !drag.place;
    if (drag.place) {
      const edge = drag.place.edge.getBoundingClientRect();
      drag.line.style.top = `${(drag.place.after ? edge.bottom : edge.top) - box.top + table.scrollTop - 1}px`;
    }
  };
  const edgeZone = 32;
  const scrollAtEdge = () => {
    if (!drag) return;
    const box = table.getBoundingClientRect();
    const above = box.top + edgeZone - drag.y;
    const below = drag.y - (box.bottom - edgeZone);
    const step = above > 0 ? -Math.min(16, 2 + above / 2) : below > 0 ? Math.min(16, 2 + below / 2) : 0;
    if (step) {
      const before = table.scrollTop;
      table.scrollTop = Math.min(before + step, drag.end);
      if (table.scrollTop !== before) follow();
    }
    drag.frame = requestAnimationFrame(scrollAtEdge);
  };
  handle.addEventListener("pointerdown", (ev) => {
    if (ev.button !== 0) return;
    ev.preventDefault();
    ev.stopPropagation();
    handle.setPointerCapture(ev.pointerId);
    leaveField();
    dragging = true;
    const end = table.scrollHeight - table.clientHeight;
    drag = { x: ev.clientX, y: ev.clientY, y0: ev.clientY, scroll0: table.scrollTop, end, place: null };
    drag.line = el("div", "drop-line", table);
    drag.line.hidden = true;
    drag.frame = requestAnimationFrame(scrollAtEdge);
    r.classList.add("dragging");
  });
  handle.addEventListener("pointermove", (ev) => {
    if (!drag) return;
    ev.preventDefault();
    drag.x = ev.clientX;
    drag.y = ev.clientY;
    follow();
  });
  handle.addEventListener("pointerup", (ev) => {
    if (!drag) return;
    ev.stopPropagation();
    const place = drag.place;
    end();
    if (place) {
      // Within its own section the row's old place no longer counts below it.
      const same = place.section === row.section;
      const toRow = same && place.index > row.row ? place.index - 1 : place.index;
      const rows = sections[place.section].rows - (same ? 1 : 0);
      if (!(same && toRow === row.row) && toRow <= rows)
        send({ type: "move", id: tableId, section: row.section, row: row.row, toSection: place.section, toRow });
    }
    showWaiting();
  });
  // A drag the browser takes away (cancelled, or its capture lost) drops nothing.
  const abandon = () => {
    if (!drag) return;
    end();
    showWaiting();
  };
  handle.addEventListener("pointercancel", abandon);
  handle.addEventListener("lostpointercapture", abandon);
  handle.addEventListener("click", (ev) => ev.stopPropagation());
}

function drawCollection(node, e, old) {
  const p = node.props;
  e.classList.add("collection");
  const before = byId(old?._cells);
  e._cells = [];
  const content = el("div", "content", e);
  // A grid no wider than the frame the game laid it out in fills the view, however wide the
  // phone: its items take their share of the width. A wider one scrolls sideways.
  const width = p.contentSize[0];
  const fills = p.size && width > 0 && width <= p.size[0];
  const across = (x) => (fills ? `${(x / width) * 100}%` : `${x}px`);
  content.style.width = across(width);
  content.style.height = `${p.contentSize[1]}px`;
  for (const item of p.items) {
    const holder = el("div", "citem", content);
    const [x, y, w, h] = item.frame;
    Object.assign(holder.style, { left: across(x), top: `${y}px`, width: across(w), height: `${h}px`, zIndex: item.z });
    const cell = holder.appendChild(drawNode(item.cell, take(before, item.cell.id)));
    e._cells.push(cell);
    cell.style.width = "100%";
    cell.style.height = "100%";
    holder.addEventListener("click", () => send({ type: "selectItem", id: node.id, section: item.section, item: item.item }));
  }
  requestAnimationFrame(() => {
    e.scrollLeft = p.offset[0];
    e.scrollTop = p.offset[1];
    let pending = null;
    e.addEventListener("scroll", () => {
      clearTimeout(pending);
      pending = setTimeout(() => send({ type: "scrollOffset", id: node.id, x: e.scrollLeft, y: e.scrollTop }), 30);
    });
  });
}

// ---- containers ----

// The containers of a screen (a tab bar's, a navigation bar's) and the screen itself, drawn over
// `old`, the element drawn for them before; placed by the caller. One whose own part (its bar)
// is as before keeps its element and its bar, and only what it holds is drawn again.
function drawScreen(node, old) {
  if (!node) return null;
  const { content, view, ...own } = node;
  const kind = node.type === "tabs" || node.type === "nav" ? node.type : "screen";
  // Another screen in its place: the one there is kept aside, and this one, if drawn before,
  // is drawn over what it was then.
  if (kind === "screen" && old?._own?.screen !== node.screen) {
    if (old?.classList.contains("screen")) keepScreen(old);
    old = keptScreens.get(node.screen) ?? null;
    keptScreens.delete(node.screen);
  }
  let box = old?._own && same(old._own, own) ? old : null;
  if (!box) {
    box = el("div", kind === "screen" ? "screen" : "container");
    box._own = own;
    if (kind === "tabs") box._bar = tabBar(node);
    else if (kind === "nav") box._bar = navBar(node);
    else box.dataset.screen = node.screen;
  }
  const inside = kind === "screen" ? drawNode(view, old?._inside) : drawScreen(content, old?._inside);
  if (kind === "screen" && (box !== old || inside !== old._inside)) {
    inside.style.flex = "1";
    if (!view.props.background) inside.style.backgroundColor = node.style === "dark" ? "#000" : "#fff";
    inside.style.color = node.style === "dark" ? "#f2f2f2" : "#111";
  }
  box._inside = inside;
  const parts = kind === "tabs" ? [inside, box._bar] : kind === "nav" ? [box._bar, inside] : [inside];
  placeChildren(box, parts.filter(Boolean));
  return box;
}

// The screens drawn last, by name, each as it was when another took its place: going back to one
// (another tab, and back) draws only what changed since.
const keptScreens = new Map();
const mostKeptScreens = 6;
function keepScreen(box) {
  keptScreens.delete(box._own.screen);
  keptScreens.set(box._own.screen, box);
  if (keptScreens.size > mostKeptScreens) keptScreens.delete(keptScreens.keys().next().value);
  takenOut(box);
}

function tabBar(node) {
  if (node.hidden) return null;
  const bar = el("div", "tab-bar");
  if (node.background) bar.style.backgroundColor = node.background;
  node.items.forEach((item, i) => {
    const t = el("div", "tab-item", bar);
    t.dataset.tab = i;
    const color = i === node.selected ? node.selectedColor || "#2e7dd7" : node.normalColor || "#8a8f98";
    t.style.color = color;
    if (item.symbol) symbolSpan(item.symbol, color, t);
    el("span", null, t).textContent = item.title;
    if (item.badge) el("span", "badge", t).textContent = item.badge;
    t.addEventListener("click", () => send({ type: "tab", index: i }));
  });
  return bar;
}

function navBar(node) {
  if (node.barHidden || !node.bar) return null;
  const bar = el("div", "nav-bar");
  if (node.bar.background) bar.style.backgroundColor = node.bar.background;
  if (node.bar.titleColor) bar.style.color = node.bar.titleColor;
  const left = el("div", "nav-side", bar);
  if (node.bar.back) {
    const back = el("button", "nav-back", left);
    back.dataset.id = "back";
    if (node.bar.tint) back.style.color = node.bar.tint;
    back.textContent = "‹ Back";
    back.addEventListener("click", () => send({ type: "back" }));
  }
  for (const b of node.bar.left) left.appendChild(drawNode(b));
  const title = el("div", "nav-title", bar);
  title.textContent = node.bar.title;
  if (node.bar.titleFont) title.style.font = fontCss(node.bar.titleFont);
  // A title too long for the bar (a long name) shrinks before it is cut short.
  title.dataset.minScale = titleMinScale;
  title.dataset.size = node.bar.titleFont?.size ?? titleSize;
  const right = el("div", "nav-side right", bar);
  for (const b of node.bar.right) right.appendChild(drawNode(b));
  if (node.bar.tint) for (const b of bar.querySelectorAll(".button")) b.style.color ||= node.bar.tint;
  return bar;
}

function drawAlert(alert, before) {
  // An alert as before is left as it is, and the button the player moved the focus to with it.
  if (same(before ?? null, alert ?? null) && !alert === !overlay.firstChild) return;
  // The button the player moved the focus to stays focused while the same alert is drawn again.
  const buttons = () => [...overlay.querySelectorAll(".alert-actions button")];
  const focused = before && alert && before.token === alert.token ? buttons().indexOf(document.activeElement) : -1;
  overlay.replaceChildren();
  overlay.classList.toggle("active", !!alert);
  // Nothing beneath an alert takes a click, a key or the focus until it is answered.
  if (stage.inert !== !!alert) stage.inert = !!alert;
  if (!alert) return;
  const box = el("div", "alert", overlay);
  box.setAttribute("role", "alertdialog");
  box.tabIndex = -1;
  const body = el("div", "alert-body", box);
  el("h2", null, body).textContent = alert.title;
  el("p", null, body).textContent = alert.message;
  const actions = el("div", "alert-actions", box);
  if (alert.actions.length > 2 || alert.sheet) actions.classList.add("stacked");
  for (const a of alert.actions) {
    const b = el("button", a.style, actions);
    b.textContent = a.title;
    b.addEventListener("click", () => send({ type: "alert", action: a.title, screen: alert.token }));
  }
  // The keyboard's focus is in the alert: on its preferred action, which Return takes.
  const to = buttons()[focused >= 0 ? focused : alert.preferred ?? -1] ?? box;
  to.focus({ preventScroll: true });
}

// ---- one tree ----

function render(tree) {
  if (!tree) return;
  if (phone.dataset.state !== "live") phone.dataset.state = "live";
  // A tree older than the one shown is dropped; serials start again with each launch of the game.
  // The one shown may come again (the first, asked for and then streamed; the answer to an event
  // that changed nothing, as a held button's tick at the end of its range): it is not drawn again.
  const sameLaunch = current && tree.launch === current.launch;
  if (sameLaunch && tree.serial !== undefined && current.serial >= tree.serial) {
    // Once the game has heard every keystroke, its fields say what it says.
    if (current.serial === tree.serial && unsettled && inFlight === 0 && !dragging && !composing) settleFields();
    return;
  }
  if (current && !sameLaunch) openedSeen = -1; // the pages the last launch opened are not opened again
  if (dragging || composing) {
    waiting = tree;
    return;
  }
  if (pressHoldsTree(tree)) return;
  rendering = true;
  try {
    draw(tree);
  } finally {
    rendering = false;
  }
}

// Whether the tree shown was drawn while the game had not heard every keystroke: its fields show
// what the player typed, until the game has heard it all and says what they hold.
let unsettled = false;
function settleFields() {
  unsettled = false;
  for (const input of stage.querySelectorAll("input"))
    if (input.type !== "checkbox" && input.value !== input._props.text) input.value = input._props.text;
}

// Sets what differs only: a value written again is a change to the page all the same.
function setStyle(e, name, value) {
  if (e.style[name] !== value) e.style[name] = value;
}

function draw(tree) {
  const before = current;
  current = tree;
  setTreeNow(tree.now);
  // The field being typed in is kept as it is (value, caret) while the game says it is editing.
  const typing = document.activeElement?.tagName === "INPUT" ? document.activeElement : null;
  // How far the lists and scroll areas on show are scrolled, as they told it: read here, it would
  // lay the page out before it is drawn.
  const scrolls = new Map();
  const scrollers = new Map();
  for (const s of stage.querySelectorAll(".table, .scroll"))
    if (scrolled.has(s)) {
      scrolls.set(s.dataset.id, scrolled.get(s));
      scrollers.set(s.dataset.id, s);
    }
  scrolledBefore = scrolls;

  phone.classList.toggle("dark", tree.style === "dark");
  phone.classList.toggle("light", tree.style !== "dark");
  const lightText = tree.statusBar === "light" || (tree.statusBar === "default" && tree.style === "dark");
  const statusClass = `status-bar ${lightText ? "on-dark" : "on-light"}`;
  if (statusBar.className !== statusClass) statusBar.className = statusClass;
  const screen = drawScreen(tree.screen, stage.firstElementChild);
  placeChildren(stage, screen ? [screen] : []);
  // A list drawn anew is scrolled as far as the one before it was.
  for (const [id, top] of scrolls) {
    const s = stage.querySelector(`[data-id="${CSS.escape(id)}"]`);
    if (s && s !== scrollers.get(id)) s.scrollTop = top;
  }
  for (const c of stage.querySelectorAll(".collection"))
    if (c._unscrolled) {
      c._unscrolled = false;
      const [x, y] = c._node.props.offset;
      requestAnimationFrame(() => c.scrollTo(x, y));
    }
  fitLabels();
  // The status bar sits on whatever is at the top: the navigation bar, else the screen itself.
  const top = stage.querySelector(".nav-bar") || stage.querySelector(".screen > .v");
  setStyle(statusBar, "backgroundColor", top?.style.backgroundColor || "");
  drawAlert(tree.alert, before?.alert);
  // A held stepper shows its value counting while the finger stays on the same button.
  const held = holding && stage.querySelector(`button[data-id="${CSS.escape(holding)}"]`);
  if (held && heldButton && held !== heldButton) held.replaceWith(heldButton);

  // A control kept from the tree before shows what this one says, as one drawn anew would: a
  // switch the game did not turn, a field's text (but the one being typed in), a row's swipe.
  for (const input of stage.querySelectorAll("input")) {
    const p = input._props;
    if (input.type === "checkbox") {
      if (input.checked !== !!p.on) input.checked = !!p.on;
    } else if (input !== typing && input.value !== p.text) input.value = p.text;
  }
  for (const r of stage.querySelectorAll(".row.swiped")) if (r.dataset.swipeKey !== swipedRow) r.classList.remove("swiped");
  // A field the player typed in and left shows what he typed until the game has heard it all.
  if (inFlight > 0)
    for (const [id, { screen, text }] of typed) {
      const field = screen === tree.token && stage.querySelector(`input[data-id="${CSS.escape(id)}"]`);
      if (field) field.value = text;
    }
  const drawn = typing && stage.querySelector(`input[data-id="${CSS.escape(typing.dataset.id || "")}"]`);
  if (tree.alert) {
    // The alert has the keyboard: what was typed beneath it is not kept, and no field there
    // takes the caret back until it is answered.
  } else if (drawn) {
    // While the game has not answered every keystroke, the page's text is the newer one.
    const settled = inFlight === 0;
    if (settled && typing.value !== drawn._props.text) typing.value = drawn._props.text;
    if (!settled || drawn.dataset.focus === "1") {
      if (drawn !== typing) {
        typing._props = drawn._props;
        drawn.replaceWith(typing);
      }
      refocusing = true;
      typing.focus();
      refocusing = false;
    }
  } else {
    // Not a field the player has just left: the game has not heard of it yet.
    const wanted = stage.querySelector('[data-focus="1"]');
    refocusing = true;
    if (wanted && !(inFlight > 0 && wanted.dataset.id === leaving)) wanted.focus();
    refocusing = false;
  }
  unsettled = inFlight > 0;
  // Outside pages the game asked to open since the last tree.
  const opened = tree.opened || [];
  if (openedSeen < 0) openedSeen = opened.length;
  for (; openedSeen < opened.length; ++openedSeen) window.open(opened[openedSeen], "_blank", "noopener");
  // Each tree drawn is told, for the walks to count.
  stage.dispatchEvent(new Event("drawn"));
}

fetch("/api/tree")
  .then((r) => r.text())
  .then((text) => {
    render(readTree(text));
    connect();
    reportSystemStyle();
  })
  .catch(() => (phone.dataset.state = "offline"));

// The emoji font is large: it is loaded now, so that a screen showing emoji for the first time
// does not show empty boxes while it loads.
document.fonts.load('16px "Noto Color Emoji"', "\u{1F3C8}").catch(() => {});
