// Bundles the client (src/ -> dist/app.js) and copies the bundled font next to it.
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
