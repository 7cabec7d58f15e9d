// The page as a player meets it: physical keys on a desktop browser, sound after the first tap, a
// second tab refused, the game started offline after one visit, the board at rest drawing nothing.
import { test } from "node:test";
import assert from "node:assert/strict";
import { ask, dropProfile, launch, newProfile, open, reachBoard, scene, startSite, touch, waitFor } from "./browser.mjs";

async function withBrowser(run) {
  const { server, url } = await startSite();
  const profile = newProfile();
  const browser = await launch(profile);
  try {
    await run(browser, url);
  } finally {
    await browser.close();
    server.close();
    dropProfile(profile);
  }
}

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

test("physical keys type on the board, sound runs after the first tap, and the board at rest draws only its clock", async () => {
  await withBrowser(async (browser, url) => {
    const { page, lines } = await open(browser, url);
    await reachBoard(page);
    assert.equal(await page.evaluate(() => Module.SDL2?.audioContext?.state), "running", "sound after the first tap");
    await touch(page, "B1x2");
    await page.keyboard.press("KeyO");
    await waitFor(page, async () => (await ask(page, "incroci_label", "T1x2")) === "O", "the letter O from the keyboard");
    await pause(500);
    const before = await page.evaluate(() => Module.incrociPresents);
    await pause(3000);
    const drawn = (await page.evaluate(() => Module.incrociPresents)) - before;
    assert.ok(drawn <= 4, `the board at rest presented ${drawn} frames in 3 s (its clock changes once a second)`);
    assert.ok(!lines.some((l) => l.startsWith("pageerror")), lines.join("\n"));
  });
});

for (const how of ["a Web Lock", "a BroadcastChannel, without Web Locks"]) {
  test(`a second tab is refused with a notice while the first owns the saved state (${how})`, async () => {
    await withBrowser(async (browser, url) => {
      const noLocks = () => Object.defineProperty(navigator, "locks", { value: undefined });
      const first = (await browser.pages())[0];
      if (how !== "a Web Lock") await first.evaluateOnNewDocument(noLocks);
      await first.goto(url);
      await scene(first, "Avvio");
      const second = await browser.newPage();
      if (how !== "a Web Lock") await second.evaluateOnNewDocument(noLocks);
      await second.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
      await second.goto(url);
      await waitFor(second, () => second.evaluate(() => document.getElementById("avviso").textContent), "the notice");
      const notice = await second.evaluate(() => document.getElementById("avviso").textContent);
      assert.match(notice, /già aperto in un'altra scheda/);
      await pause(1000);
      assert.equal(await second.evaluate(() => !!window.Module?.incrociRunning), false, "the second tab runs no game");
    });
  });
}

test("after one visit the game starts with the network off", async () => {
  await withBrowser(async (browser, url) => {
    const { page } = await open(browser, url);
    await scene(page, "Avvio");
    await waitFor(page, () => page.evaluate(async () => !!(await navigator.serviceWorker?.getRegistration())?.active),
                  "the service worker", 20000);
    await waitFor(page, () => page.evaluate(async () => (await caches.keys()).some((k) => k.startsWith("incroci-"))), "the cache");
    await page.setOfflineMode(true);
    await page.reload();
    await scene(page, "Avvio");
  });
});

test("storage the browser refuses: the game plays and says once that progress cannot be saved", async () => {
  await withBrowser(async (browser, url) => {
    const page = (await browser.pages())[0];
    await page.evaluateOnNewDocument(() => { Object.defineProperty(window, "indexedDB", { value: undefined }); });
    const lines = [];
    page.on("console", (m) => lines.push(m.text()));
    page.on("pageerror", (e) => lines.push("pageerror: " + e.message));
    await page.goto(url);
    await scene(page, "Avvio").catch((e) => { throw new Error(e.message + "\n" + lines.join("\n")); });
    const notice = await page.evaluate(() => document.getElementById("avviso").textContent);
    assert.match(notice, /non permette di salvare/);
    await touch(page, "gioca");
    await scene(page, "Menu");
  });
});

test("a damaged saved state in the browser is kept aside and a fresh one started", async () => {
  await withBrowser(async (browser, url) => {
    let { page } = await open(browser, url);
    await scene(page, "Avvio");
    await waitFor(page, () => page.evaluate(() => Module.incrociSaved > 0), "the browser's copy", 5000);
    // Away from the game, the browser's copy of the file is overwritten with noise.
    await page.goto(url + "manifest.webmanifest");
    await page.evaluate(() => new Promise((ok, fail) => {
      const req = indexedDB.open("/store", 21);
      req.onerror = () => fail(req.error);
      req.onsuccess = () => {
        const tx = req.result.transaction("FILE_DATA", "readwrite");
        const files = tx.objectStore("FILE_DATA");
        const noise = new Uint8Array(8192).map((_, i) => (i * 151 + 7) & 255);
        files.put({ timestamp: new Date(), mode: 33188, contents: noise }, "/store/incroci.db");
        files.delete("/store/incroci.db-wal");
        tx.oncomplete = () => ok();
        tx.onerror = () => fail(tx.error);
      };
    }));
    ({ page } = await open(browser, url));
    await scene(page, "Avvio");
    const files = await page.evaluate(() => Module.FS.readdir("/store"));
    assert.ok(files.some((f) => f.startsWith("incroci.db.corrupt-")), files.join(" "));
    assert.ok(files.includes("incroci.db"), files.join(" "));
  });
});

test("touches land on their keys at another pixel ratio, and after the phone turns", async () => {
  await withBrowser(async (browser, url) => {
    const { page } = await open(browser, url);
    await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true });
    await reachBoard(page);
    const canvas = await page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
    assert.ok(Math.abs(canvas[0] - 412 * 2.625) <= 1 && Math.abs(canvas[1] - 915 * 2.625) <= 1,
              `the canvas is drawn at the screen's pixels: ${canvas}`);
    await touch(page, "B1x2");
    await touch(page, "tastoA");
    await waitFor(page, async () => (await ask(page, "incroci_label", "T1x2")) === "A", "the letter A");
    await page.setViewport({ width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true });
    await pause(300);
    await touch(page, "B1x3");
    await touch(page, "tastoB");
    await waitFor(page, async () => (await ask(page, "incroci_label", "T1x3")) === "B", "the letter B after the turn");
  });
});

test("a text field takes what is typed into the page's own editor, which the phone's keyboard opens for", async () => {
  await withBrowser(async (browser, url) => {
    const { page } = await open(browser, url);
    await scene(page, "Avvio");
    await touch(page, "gioca");
    await scene(page, "Menu");
    await touch(page, "salta1");
    await touch(page, "vaiGioca");
    await touch(page, "vaiAvventura");
    await scene(page, "Avventura");
    await touch(page, "introOk");
    await touch(page, "nomeText");
    await waitFor(page, () => page.evaluate(() => document.activeElement?.id === "campo"), "the editor focused");
    await page.keyboard.type("Annx");
    await page.keyboard.press("Backspace");
    await page.keyboard.type("a");
    await waitFor(page, async () => (await ask(page, "incroci_label", "nomeText")) === "Anna", "the name typed");
    await page.keyboard.press("Enter");
    await waitFor(page, () => page.evaluate(() => document.getElementById("campo").style.display === "none"), "the editor put away");
    assert.equal(await ask(page, "incroci_label", "nomeText"), "Anna", "typed once, not twice");
  });
});
