// Zoom on the big grid in a phone's browser: a double tap with a finger on a 15x15 cell makes the
// cells large enough for a finger, and a tap then selects the cell under it; two fingers pinch it,
// as far as the whole grid and no further.
import { test } from "node:test";
import assert from "node:assert/strict";
import { ask, dropProfile, launch, newProfile, open, scene, startSite, touch, waitFor } from "./browser.mjs";

const place = async (page, name) => {
  const p = await ask(page, "incroci_place", name);
  return p ? p.split(" ").map(Number) : null;
};

test("a double tap zooms the 15x15 and a tap lands on the cell under the finger", async () => {
  const { server, url } = await startSite();
  const profile = newProfile();
  let browser;
  try {
    browser = await launch(profile);
    const { page, lines } = await open(browser, url);
    await scene(page, "Avvio");
    await touch(page, "gioca");
    await scene(page, "Menu");
    await touch(page, "salta1");  // the tutorial of a first run
    await touch(page, "vaiGioca");
    await touch(page, "vaiClassica");
    await touch(page, "scegli15x15");
    await waitFor(page, async () => /classica15x15$/.test(await ask(page, "incroci_scene")), "a 15x15 board");
    await waitFor(page, () => place(page, "B1x1"), "the board's first cell");
    await new Promise((r) => setTimeout(r, 300));  // its first frames

    // Two white cells side by side on row 8 (a black cell shows no letter).
    let col = 0;
    for (let c = 3; c < 14 && !col; ++c)
      if ((await place(page, `T${c}x8`)) && (await place(page, `T${c + 1}x8`))) col = c;
    assert.ok(col, "no two white cells side by side on row 8");
    const [x, y] = await place(page, `B${col}x8`);
    const pitch = (await place(page, `B${col + 1}x8`))[0] - x;
    assert.ok(pitch < 44, `the cells are ${pitch} CSS px apart before the zoom`);

    await page.touchscreen.tap(x, y);
    await new Promise((r) => setTimeout(r, 100));
    await page.touchscreen.tap(x, y);
    const zoomed = await waitFor(page, async () => {
      const a = await place(page, `B${col}x8`), b = await place(page, `B${col + 1}x8`);
      return a && b && b[0] - a[0] >= 44 ? b[0] - a[0] : 0;
    }, "the cells zoomed to at least 44 CSS px");
    assert.ok(await place(page, `C${col}x8`), "the first tap of the double tap did not select the cell");

    // Half a second later, a tap on the neighbour at its zoomed place selects it.
    await new Promise((r) => setTimeout(r, 500));
    await touch(page, `B${col + 1}x8`);
    await waitFor(page, async () => !(await place(page, `C${col}x8`)) && (await place(page, `C${col + 1}x8`)),
                  "the cell under the finger selected at the zoom");

    // Two fingers pinched together, far beyond the whole grid: the whole grid, and no tap.
    const cdp = await page.createCDPSession();
    const fingers = (spread) => [{ x: x - spread, y, id: 1 }, { x: x + spread, y, id: 2 }];
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: fingers(60) });
    for (const spread of [50, 35, 20, 8, 2])
      await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: fingers(spread) });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    const whole = await waitFor(page, async () => {
      const a = await place(page, `B${col}x8`), b = await place(page, `B${col + 1}x8`);
      return a && b && Math.abs(b[0] - a[0] - pitch) < 0.5 ? b[0] - a[0] : 0;
    }, "the pinch back to the whole grid");
    assert.ok(await place(page, `C${col + 1}x8`), "the pinch changed the selection");
    console.log(`15x15 at 390x844: cells ${pitch.toFixed(1)} CSS px apart, ${zoomed.toFixed(1)} after a double tap, ` +
                `${whole.toFixed(1)} after a pinch`);
    assert.ok(!lines.some((l) => l.startsWith("pageerror")), lines.join("\n"));
  } finally {
    await browser?.close().catch(() => {});
    server.close();
    dropProfile(profile);
  }
});
