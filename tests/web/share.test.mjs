// The victory panel's Condividi in a browser. With no Web Share (headless chromium, and the page's
// share functions taken away to be sure) the card is downloaded as a PNG under its safe name, and the
// panel says so; the puzzle is solved by a play script typing the solution of 1classica5x5. With a
// share sheet (a stand-in that settles later), the live game hears of it in a later frame.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { ask, dropProfile, launch, newProfile, phone, reachBoard, startSite, touch, waitFor } from "./browser.mjs";

const solution = () => JSON.parse(readFileSync("data/puzzles/1classica5x5.ipuz", "utf8")).solution;

// Every letter typed in its cell, the solution checked, then Condividi.
function solvingScript() {
  const lines = ["start 1classica5x5", "frames 30", "date 2027-01-03"];
  solution().forEach((row, r) => row.forEach((letter, c) => {
    if (letter !== "#") lines.push(`tap B${c + 1}x${r + 1}`, "frames 2", `tap tasto${letter}`, "frames 2");
  }));
  lines.push("tap controlla", "frames 60", "expect shown vittoriaCondividi = true", "tap vittoriaCondividi",
             "frames 3", "label esitoCondivisione");
  return lines.join("\n") + "\n";
}

test("with no Web Share, Condividi downloads the card and the victory panel says where", async () => {
  const { server, url } = await startSite({ "/condividi.txt": solvingScript() });
  const profile = newProfile();
  const downloads = mkdtempSync(join(tmpdir(), "incroci-downloads-"));
  const browser = await launch(profile);
  try {
    const page = (await browser.pages())[0] || await browser.newPage();
    await page.setViewport(phone);
    await page.evaluateOnNewDocument(() => { delete Navigator.prototype.share; delete Navigator.prototype.canShare; });
    const cdp = await page.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads, eventsEnabled: true });
    const started = [];
    cdp.on("Browser.downloadWillBegin", (e) => started.push(e));
    const lines = [];
    page.on("console", (m) => lines.push(m.text()));
    page.on("pageerror", (e) => lines.push("pageerror: " + e.message));
    await page.goto(url + "index.html?script=condividi.txt");
    await waitFor(page, () => lines.some((l) => l.startsWith("script: exit ")), "the script's end", 60000);
    assert.ok(lines.includes("script: exit 0"), lines.join("\n"));
    assert.ok(lines.includes("Immagine scaricata: incroci-1classica5x5-2027-01-03.png"), lines.join("\n"));

    const name = "incroci-1classica5x5-2027-01-03.png";
    await waitFor(page, () => readdirSync(downloads).includes(name), "the downloaded card", 10000);
    assert.equal(started.length, 1);
    assert.ok(started[0].url.startsWith("blob:"), started[0].url);
    const png = readFileSync(join(downloads, name));
    assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [720, 1040], "the card's size");
    writeFileSync("build-web/test-download.png", png);  // the card as a player gets it, to look at
    assert.ok(!lines.some((l) => l.startsWith("pageerror")), lines.join("\n"));
  } finally {
    await browser.close();
    server.close();
    dropProfile(profile);
    rmSync(downloads, { recursive: true, force: true });
  }
});

test("where the browser can share files, the card goes to its share sheet, and the panel hears later", async () => {
  const { server, url } = await startSite();
  const profile = newProfile();
  const browser = await launch(profile);
  try {
    const page = (await browser.pages())[0] || await browser.newPage();
    await page.setViewport(phone);
    // A share sheet the player closes after a while, having shared.
    await page.evaluateOnNewDocument(() => {
      navigator.canShare = (data) => Array.isArray(data?.files) && data.files.every((f) => f instanceof File);
      navigator.share = (data) => {
        window.sharedWith = data;
        return new Promise((resolve) => setTimeout(resolve, 500));
      };
    });
    const lines = [];
    page.on("console", (m) => lines.push(m.text()));
    page.on("pageerror", (e) => lines.push("pageerror: " + e.message));
    await page.goto(url);
    await reachBoard(page);
    // Each cell tapped, then its letter from the keyboard.
    const rows = solution();
    for (let r = 0; r < rows.length; ++r)
      for (let c = 0; c < rows[r].length; ++c) {
        if (rows[r][c] === "#") continue;
        await touch(page, `B${c + 1}x${r + 1}`);
        await page.keyboard.press("Key" + rows[r][c]);
      }
    await touch(page, "controlla");
    await touch(page, "vittoriaCondividi");
    const shared = await waitFor(page, () => page.evaluate(() => window.sharedWith &&
      { title: sharedWith.title, name: sharedWith.files[0].name, type: sharedWith.files[0].type }), "the share sheet");
    assert.match(shared.name, /^incroci-1classica5x5-\d{4}-\d{2}-\d{2}\.png$/);
    assert.equal(shared.type, "image/png");
    assert.ok(shared.title.length > 0);
    assert.equal(await ask(page, "incroci_label", "esitoCondivisione"), "", "nothing said while the sheet is open");
    await waitFor(page, async () => (await ask(page, "incroci_label", "esitoCondivisione")) === "Immagine condivisa",
                  "the panel's text once the sheet has shared");
    await page.screenshot({ path: "build-web/test-share.png" });
    assert.ok(!lines.some((l) => l.startsWith("pageerror")), lines.join("\n"));
  } finally {
    await browser.close();
    server.close();
    dropProfile(profile);
  }
});
