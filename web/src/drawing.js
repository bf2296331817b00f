// SVG drawing of layers with their recorded animations, rating rings and charts.
const NS = "http://www.w3.org/2000/svg";

function svg(tag, attrs, parent) {
  const e = document.createElementNS(NS, tag);
  for (const [k, v] of Object.entries(attrs || {})) if (v !== undefined && v !== null) e.setAttribute(k, v);
  if (parent) parent.appendChild(e);
  return e;
}

// The game's clock when the tree was made: animation begins are on that clock.
let treeNow = 0;
export function setTreeNow(now) {
  treeNow = now || 0;
}

const fills = { forwards: "forwards", backwards: "backwards", both: "both", removed: "none" };

function timing(a) {
  return {
    delay: (a.begin - treeNow) * 1000,
    duration: Math.max(1, a.duration * 1000),
    fill: a.removedOnCompletion && a.fillMode === "forwards" ? "none" : fills[a.fillMode] || "none",
    easing: "linear",
  };
}

let maskSerial = 0;

// Points spread evenly along SVG path data, measured by a path drawn for the moment.
function pointsAlong(d, parent, count) {
  const probe = svg("path", { d, fill: "none" }, parent);
  const length = probe.getTotalLength();
  const points = [];
  for (let i = 0; i <= count; ++i) points.push(probe.getPointAtLength((length * i) / count));
  probe.remove();
  return points;
}

// A stroke drawn out from its start. A dashed stroke keeps its dashes: a solid copy in a mask
// is drawn out instead.
function drawOut(node, layer, a) {
  let target = node;
  if ((layer.dash || []).length) {
    const id = `reveal${++maskSerial}`;
    const mask = svg("mask", { id, maskUnits: "userSpaceOnUse", x: -1e4, y: -1e4, width: 2e4, height: 2e4 }, node.parentNode);
    target = svg("path", { d: layer.path, fill: "none", stroke: "#fff", "stroke-width": layer.lineWidth + 2, "stroke-linecap": "round" }, mask);
    node.setAttribute("mask", `url(#${id})`);
  }
  target.setAttribute("pathLength", "1");
  target.style.strokeDasharray = "1 1";
  target.animate([{ strokeDashoffset: 1 - a.from }, { strokeDashoffset: 1 - a.to }], timing(a));
}

// Plays the recorded animations of one drawn layer.
function animate(node, layer) {
  for (const a of layer.animations || []) {
    if (a.keyPath === "strokeEnd") {
      drawOut(node, layer, a);
    } else if (a.keyPath === "path") {
      node.animate([{ d: `path("${a.from}")` }, { d: `path("${a.to}")` }], timing(a));
    } else if (a.keyPath === "position" && a.along) {
      // Paced: equal distances along the path in equal times; the layer rests at its position.
      const frames = pointsAlong(a.along, node.parentNode, 24).map((p) => ({ transform: `translate(${p.x}px, ${p.y}px)` }));
      node.animate(frames, timing(a));
    } else if (a.keyPath === "opacity") {
      node.animate([{ opacity: a.from }, { opacity: a.to }], timing(a));
    }
  }
}

function drawLayer(layer, parent) {
  if (layer.hidden) return;
  if (layer.kind === "shape") {
    const g = svg("g", { transform: `translate(${layer.position[0]} ${layer.position[1]})` }, parent);
    if (layer.path) {
      const path = svg("path", {
        d: layer.path,
        fill: layer.fill === "#00000000" ? "none" : layer.fill,
        stroke: layer.stroke || "none",
        "stroke-width": layer.lineWidth,
        "stroke-linecap": layer.lineCap,
        "stroke-dasharray": (layer.dash || []).length ? layer.dash.join(" ") : undefined,
      }, g);
      if (layer.strokeEnd < 1 && !(layer.animations || []).length) {
        path.setAttribute("pathLength", "1");
        path.style.strokeDasharray = `${layer.strokeEnd} 1`;
      }
      animate(path, layer);
    }
    for (const sub of layer.sublayers || []) drawLayer(sub, g);
    return;
  }
  const [w, h] = layer.size;
  const [x, y] = layer.position;
  const hasPosAnim = (layer.animations || []).some((a) => a.keyPath === "position");
  const rect = svg("rect", {
    x: hasPosAnim ? -w / 2 : x - w / 2,
    y: hasPosAnim ? -h / 2 : y - h / 2,
    width: w,
    height: h,
    rx: layer.cornerRadius,
    fill: layer.background || "none",
  }, parent);
  if (hasPosAnim) rect.style.transform = `translate(${x}px, ${y}px)`;
  animate(rect, layer);
  for (const sub of layer.sublayers || []) drawLayer(sub, parent);
}

export function drawLayers(e, layers) {
  const box = svg("svg", { class: "layers" }, e);
  for (const layer of layers) drawLayer(layer, box);
  return box;
}

export function drawRing(e, p) {
  const box = svg("svg", { viewBox: "0 0 100 100" }, e);
  const r = 50 - Math.max(p.outerWidth, p.innerWidth) / 2 - 1;
  svg("circle", { cx: 50, cy: 50, r, fill: "none", stroke: p.outerColor || "rgba(128,128,128,.25)", "stroke-width": p.outerWidth }, box);
  const arc = svg("circle", {
    cx: 50, cy: 50, r, fill: "none", stroke: p.innerColor || "#2e9e5b", "stroke-width": p.innerWidth,
    "stroke-linecap": "round", pathLength: 1, transform: "rotate(-90 50 50)",
  }, box);
  const share = Math.max(0, Math.min(1, p.value / (p.max || 100)));
  arc.style.strokeDasharray = "1 1";
  arc.style.strokeDashoffset = 1 - share;
  if (p.run) {
    const from = Math.max(0, Math.min(1, p.run.from / (p.max || 100)));
    arc.animate([{ strokeDashoffset: 1 - from }, { strokeDashoffset: 1 - share }], {
      delay: (p.run.begin - treeNow) * 1000, duration: p.run.duration * 1000, fill: "backwards", easing: "ease-out",
    });
  }
  const text = svg("text", { x: 50, y: 50, "text-anchor": "middle", "dominant-baseline": "central", fill: p.textColor || "currentColor" }, box);
  text.style.font = `700 ${p.font ? p.font.size * 1.6 : 26}px var(--sys)`;
  text.textContent = p.text;
}

// Catmull-Rom through the points, as cubic Bezier segments.
function smooth(points) {
  if (points.length < 3) return points.map((p, i) => `${i ? "L" : "M"} ${p[0]} ${p[1]}`).join(" ");
  let d = `M ${points[0][0]} ${points[0][1]}`;
  for (let i = 0; i < points.length - 1; ++i) {
    const p0 = points[Math.max(0, i - 1)], p1 = points[i], p2 = points[i + 1], p3 = points[Math.min(points.length - 1, i + 2)];
    const c1 = [p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6];
    const c2 = [p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6];
    d += ` C ${c1[0]} ${c1[1]} ${c2[0]} ${c2[1]} ${p2[0]} ${p2[1]}`;
  }
  return d;
}

export function drawChart(e, p) {
  if (!p.marks.length && p.placeholder) {
    e.textContent = p.placeholder;
    return;
  }
  const W = 300, H = 160, L = 30, R = 60, T = 10, B = 22;
  const xs = p.marks.filter((m) => m.type !== "rule").map((m) => m.x);
  const ys = p.marks.flatMap((m) => (m.type === "area" ? [m.yStart, m.yEnd] : [m.y]));
  const [x0, x1] = p.xDomain || [Math.min(...xs), Math.max(...xs)];
  const [y0, y1] = p.yDomain || [Math.min(...ys), Math.max(...ys)];
  const sx = (x) => L + (x1 === x0 ? (W - L - R) / 2 : ((x - x0) / (x1 - x0)) * (W - L - R));
  const sy = (y) => T + (y1 === y0 ? (H - T - B) / 2 : (1 - (y - y0) / (y1 - y0)) * (H - T - B));
  const box = svg("svg", { viewBox: `0 0 ${W} ${H}`, preserveAspectRatio: "none" }, e);
  const defs = svg("defs", {}, box);
  const series = (type) => p.marks.filter((m) => m.type === type).sort((a, b) => a.x - b.x);
  const area = series("area");
  if (area.length) {
    const grad = svg("linearGradient", { id: `g${Math.random().toString(36).slice(2)}`, x1: 0, y1: 0, x2: 0, y2: 1 }, defs);
    (area[0].gradient || []).forEach((s, i, all) =>
      svg("stop", { offset: all.length > 1 ? i / (all.length - 1) : 0, "stop-color": s.color.slice(0, 7), "stop-opacity": s.opacity }, grad));
    const top = area.map((m) => [sx(m.x), sy(m.yStart)]);
    const d = `${smooth(top)} L ${sx(area.at(-1).x)} ${sy(area.at(-1).yEnd)} L ${sx(area[0].x)} ${sy(area[0].yEnd)} Z`;
    svg("path", { d, fill: `url(#${grad.id})`, stroke: "none" }, box);
  }
  const line = series("line");
  if (line.length) {
    const pts = line.map((m) => [sx(m.x), sy(m.y)]);
    svg("path", { d: line[0].interpolation === "catmullRom" ? smooth(pts) : smooth(pts.slice(0, 2)), fill: "none", stroke: line[0].color, "stroke-width": line[0].lineWidth }, box);
  }
  for (const m of series("point")) svg("circle", { cx: sx(m.x), cy: sy(m.y), r: (m.symbolSize || 5) / 2, fill: m.color }, box);
  for (const m of series("rule"))
    svg("line", { x1: L, x2: W - R, y1: sy(m.y), y2: sy(m.y), stroke: m.color, "stroke-width": m.lineWidth, "stroke-dasharray": (m.dash || []).join(" ") }, box);
  for (const axis of p.axes) {
    axis.values.forEach((v, i) => {
      const label = axis.labels[i] ?? String(v);
      if (axis.position === "bottom") {
        const t = svg("text", { x: sx(v), y: H - 6, "text-anchor": "middle", "font-size": 10, fill: "currentColor" }, box);
        t.textContent = label;
      } else {
        const x = axis.position === "leading" ? L - 4 : W - R + 4;
        const t = svg("text", { x, y: sy(v), "text-anchor": axis.position === "leading" ? "end" : "start", "dominant-baseline": "central", "font-size": 10, fill: "currentColor" }, box);
        t.textContent = label;
      }
    });
  }
}
