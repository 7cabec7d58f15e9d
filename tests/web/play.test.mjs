// Plays in headless chromium at a phone's size with real touches: from the opening scene to a letter
// typed on the board's keyboard; then a new browser on the same profile finds the letter saved.
import { test } from "node:test";
import assert from "node:assert/strict";
import { ask, dropProfile, launch, newProfile, open, reachBoard, scene, startSite, touch, waitFor } from "./browser.mjs";

test("a letter typed by touch is there after the browser is closed and opened again", async () => {
  const { server, url } = await startSite();
  const profile = newProfile();
  let browser;
  try {
    browser = await launch(profile);
    let { page, lines } = await open(browser, url);
    await reachBoard(page);
    await touch(page, "B1x2");
    await touch(page, "tastoC");
    await waitFor(page, async () => (await ask(page, "incroci_label", "T1x2")) === "C", "the letter C in the cell");
    const typedAt = await page.evaluate(() => performance.now());
    await page.screenshot({ path: "build-web/test-board.png" });
    // The browser's copy is brought up to date within 2 s of the commit.
    await waitFor(page, () => page.evaluate((t) => Module.incrociSavedFrom > t, typedAt), "the browser's copy", 2500);
    assert.ok(!lines.some((l) => l.startsWith("pageerror")), lines.join("\n"));
    await browser.close();

    browser = await launch(profile);
    ({ page, lines } = await open(browser, url));
    await scene(page, "Avvio");
    await touch(page, "gioca");
    await scene(page, "Menu");
    await touch(page, "vaiGioca");
    await touch(page, "vaiClassica");
    await touch(page, "scegli5x5");
    await touch(page, "continuaPartita");
    await scene(page, "1classica5x5");
    const restored = () => ask(page, "incroci_label", "T1x2");
    await waitFor(page, async () => (await restored()) === "C", "the saved letter C in the cell", 5000).catch(() => {});
    await page.screenshot({ path: "build-web/test-restored.png" });
    assert.equal(await restored(), "C");
    await browser.close();
  } finally {
    await browser?.close().catch(() => {});
    server.close();
    dropProfile(profile);
  }
});
