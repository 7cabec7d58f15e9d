// The browser tests' harness: Debian's chromium (or the one INCROCI_CHROMIUM names), headless, at a
// phone's size with touch, driven by puppeteer-core; and the site served from build-web/site.
import puppeteer from "puppeteer-core";
import { accessSync, constants, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { delimiter, join } from "node:path";
import { serve } from "./serve.mjs";

export const site = process.env.INCROCI_SITE || "build-web/site";

export function findChromium() {
  if (process.env.INCROCI_CHROMIUM) return process.env.INCROCI_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(delimiter))
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
      try { accessSync(join(dir, name), constants.X_OK); return join(dir, name); } catch { /* next */ }
    }
  throw new Error("no chromium on PATH; set INCROCI_CHROMIUM to the browser to test with");
}

export function newProfile() { return mkdtempSync(join(tmpdir(), "incroci-profile-")); }
export function dropProfile(dir) { rmSync(dir, { recursive: true, force: true, maxRetries: 5 }); }

export async function startSite(extra = {}) { return serve(site, 0, "127.0.0.1", extra); }

// A phone: 390x844 CSS pixels at a devicePixelRatio of 3, with touch.
export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

export async function launch(profile) {
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", `--window-size=${phone.width},${phone.height}`];
  if (process.getuid?.() === 0) args.push("--no-sandbox");  // chromium will not start as root without it
  return puppeteer.launch({ executablePath: findChromium(), headless: false, args, userDataDir: profile,
                            defaultViewport: phone, protocolTimeout: 60000 });
}

// Opens the page and collects its console lines.
export async function open(browser, url) {
  const page = (await browser.pages())[0] || await browser.newPage();
  await page.setViewport(phone);
  const lines = [];
  page.on("console", (m) => lines.push(m.text()));
  page.on("pageerror", (e) => lines.push("pageerror: " + e.message));
  await page.goto(url);
  return { page, lines };
}

export async function waitFor(page, test, what, timeout = 20000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) {
      await page.screenshot({ path: "build-web/test-failure.png" }).catch(() => {});
      throw new Error("timed out waiting for " + what + " (the page is in build-web/test-failure.png)");
    }
    await new Promise((r) => setTimeout(r, 50));
  }
}

// The live game, asked through the page's test questions (platform/sdl/BrowserPage.cpp).
export const ask = (page, fn, arg) =>
  page.evaluate((fn, arg) => (window.Module && Module.incrociRunning) ? Module.ccall(fn, "string", arg === undefined ? [] : ["string"], arg === undefined ? [] : [arg]) : "", fn, arg);

// A real touch at the centre of the object once it is shown and has stayed where it is for a few
// frames (as a player's eye would), so a scene's first frame has run; touchstart, then touchend.
export async function touch(page, name) {
  let seen = "";
  const place = await waitFor(page, async () => {
    const now = await ask(page, "incroci_place", name);
    const settled = now && now === seen;
    seen = now;
    if (!settled) await new Promise((r) => setTimeout(r, 100));
    return settled ? now : "";
  }, "the object " + name);
  const [x, y] = place.split(" ").map(Number);
  await page.touchscreen.tap(x, y);
  await new Promise((r) => setTimeout(r, 150));  // a few frames for the tap to run
}

export const scene = (page, name) =>
  waitFor(page, async () => (await ask(page, "incroci_scene")) === name, "the scene " + name);

// From the opening scene of a first run to the 5x5 board, by touch.
export async function reachBoard(page) {
  await scene(page, "Avvio");
  await touch(page, "gioca");
  await scene(page, "Menu");
  await touch(page, "salta1");  // the tutorial of a first run
  await touch(page, "vaiGioca");
  await touch(page, "vaiClassica");
  await touch(page, "scegli5x5");
  await scene(page, "1classica5x5");
}
