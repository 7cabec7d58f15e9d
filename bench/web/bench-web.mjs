// Timings and sizes of the browser build (figures in docs/performance.md): the gzipped size of the
// site's files; the first frame after navigation on a fresh profile, median of 9; the longest fold
// of the store's log on the frame thread while a board is played; frames presented by the board at rest.
// Usage: node bench/web/bench-web.mjs   (after make web)
import { readFileSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { join } from "node:path";
import { dropProfile, launch, newProfile, open, reachBoard, site, startSite, touch, waitFor } from "../../tests/web/browser.mjs";

const gz = (f) => gzipSync(readFileSync(join(site, f)), { level: 9 }).length;
const kb = (n) => (n / 1024).toFixed(1) + " KiB";
const sizes = { wasm: gz("incroci.wasm"), data: gz("incroci.data"), page: gz("index.html") + gz("incroci.js") + gz("sw.js") };
console.log(`gzipped: incroci.wasm ${kb(sizes.wasm)} (limit 1536), data ${kb(sizes.data)} (limit 819), page and script ${kb(sizes.page)} (limit 102)`);

const { server, url } = await startSite();
const firsts = [];
for (let i = 0; i < 9; i++) {
  const profile = newProfile();
  const browser = await launch(profile);
  const { page } = await open(browser, url);
  firsts.push(await waitFor(page, () => page.evaluate(() => Module.incrociFirstFrameMs), "the first frame"));
  await browser.close();
  dropProfile(profile);
}
firsts.sort((a, b) => a - b);
console.log(`first frame after navigation, fresh profile: median ${firsts[4].toFixed(0)} ms (of 9: ${firsts.map((t) => t.toFixed(0)).join(" ")}; limit 500)`);

const profile = newProfile();
const browser = await launch(profile);
const { page } = await open(browser, url);
await reachBoard(page);
await touch(page, "B1x2");
for (const letter of "AMARIROSA") { await page.keyboard.press("Key" + letter); await new Promise((r) => setTimeout(r, 300)); }
await new Promise((r) => setTimeout(r, 1500));
const fold = await page.evaluate(() => Module.incrociFoldMs);
const before = await page.evaluate(() => Module.incrociPresents);
await new Promise((r) => setTimeout(r, 10000));
const atRest = (await page.evaluate(() => Module.incrociPresents)) - before;
console.log(`longest fold of the store's log on the frame thread: ${fold.toFixed(2)} ms (limit 2)`);
console.log(`board at rest: ${atRest} frames presented in 10 s (the clock's label changes once a second)`);
await browser.close();
dropProfile(profile);
server.close();
