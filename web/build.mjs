// Bundles the client (src/ -> dist/app.js) and copies the bundled fonts next to it.
import { build } from "esbuild";
import { copyFileSync, mkdirSync } from "node:fs";

mkdirSync("dist/fonts", { recursive: true });
await build({
  entryPoints: ["src/main.js"],
  bundle: true,
  format: "esm",
  outfile: "dist/app.js",
  logLevel: "warning",
});
copyFileSync("node_modules/@fontsource/jost/files/jost-latin-700-normal.woff2", "dist/fonts/jost-latin-700-normal.woff2");

// The colour emoji font: the package's one file that holds colour glyphs this browser draws (its
// smaller unicode-range parts carry SVG glyphs only, which Chromium does not draw).
copyFileSync(
  "node_modules/@fontsource/noto-color-emoji/files/noto-color-emoji-emoji-400-normal.woff2",
  "dist/fonts/noto-color-emoji-emoji-400-normal.woff2",
);
