// What the browser walks share: their options, a program that prints an address to open, and
// Debian's headless Chromium with a fresh profile of its own.
import { spawn } from "node:child_process";
import { mkdtempSync, mkdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createRequire } from "node:module";

export function options() {
  const args = {};
  const argv = process.argv.slice(2);
  for (let i = 0; i < argv.length; i += 2) args[argv[i].replace(/^--/, "")] = argv[i + 1];
  return args;
}

export function freePort(offset) {
  return 20000 + ((process.pid * 7 + offset) % 20000);
}

// Starts a program and resolves with its address once it prints one; `lines` gathers its output.
export async function startProgram(path, args, lines = []) {
  const child = spawn(path, args, { stdio: ["ignore", "pipe", "inherit"] });
  let text = "";
  const address = await new Promise((resolve, reject) => {
    child.stdout.on("data", (chunk) => {
      text += chunk;
      lines.push(...String(chunk).split("\n").filter(Boolean));
      const m = /open (http:\/\/127\.0\.0\.1:\d+\/)/.exec(text);
      if (m) resolve(m[1]);
    });
    child.on("exit", (code) => reject(new Error(`${path} stopped with ${code}: ${text}`)));
    setTimeout(() => reject(new Error(`${path} printed no address: ${text}`)), 20000);
  });
  return { child, address };
}

export async function openBrowser(webDir) {
  // playwright-core is installed with the browser client (web/node_modules).
  const { chromium } = createRequire(join(webDir, "package.json"))("playwright-core");
  const profile = mkdtempSync(join(tmpdir(), "ostrel-e2e-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: "/usr/bin/chromium",
    headless: true,
    viewport: { width: 430, height: 880 },
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
  const page = context.pages()[0] || (await context.newPage());
  return {
    page,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Numbered screenshots in the test's output folder.
export function shooter(page, folder) {
  mkdirSync(folder, { recursive: true });
  let step = 0;
  return (name) => page.screenshot({ path: join(folder, `${String(++step).padStart(2, "0")}-${name}.png`) });
}

// Runs a walk and prints the closing line the test runner reads.
export async function report(walk, cleanup) {
  let failed = null;
  try {
    await walk();
  } catch (error) {
    failed = error;
  } finally {
    await cleanup();
  }
  if (failed) {
    console.error(failed);
    console.log("0 passed, 1 failed");
    process.exit(1);
  }
  console.log("1 passed, 0 failed");
  process.exit(0);
}
