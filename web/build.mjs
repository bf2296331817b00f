// Bundles the client (src/ -> dist/app.js, and the faces' worker dist/face_worker.js) and copies
// the bundled fonts next to it.
import { build } from "esbuild";
import { copyFileSync, mkdirSync } from "node:fs";
import { fileURLToPath } from "node:url";

mkdirSync("dist/fonts", { recursive: true });
await build({
  entryPoints: ["src/main.js"],
  bundle: true,
  format: "esm",
  outfile: "dist/app.js",
  logLevel: "warning",
});

// The face library draws off the page through a document of its own, which it sets as the
// global one: a worker has none to replace. Its measure of a path is the one that keeps what it
// measured.
const keptBoxes = {
  name: "kept-path-boxes",
  setup(b) {
    const kept = fileURLToPath(new URL("src/path_box.js", import.meta.url));
    b.onResolve({ filter: /^svg-path-bbox$/ }, (a) => (a.importer.includes("facesjs") ? { path: kept } : undefined));
  },
};
await build({
  entryPoints: ["src/face_worker.js"],
  bundle: true,
  format: "iife",
  outfile: "dist/face_worker.js",
  define: { global: "globalThis" },
  plugins: [keptBoxes],
  logLevel: "warning",
});
copyFileSync("node_modules/@fontsource/jost/files/jost-latin-700-normal.woff2", "dist/fonts/jost-latin-700-normal.woff2");

// The colour emoji font: the package's one file that holds colour glyphs this browser draws (its
// smaller unicode-range parts carry SVG glyphs only, which Chromium does not draw).
copyFileSync(
  "node_modules/@fontsource/noto-color-emoji/files/noto-color-emoji-emoji-400-normal.woff2",
  "dist/fonts/noto-color-emoji-emoji-400-normal.woff2",
);
