// A screen reader in the browser: a tap on a cell puts the cell and its clue, in Italian, in the
// page's live region; a letter typed is said; the canvas's buttons have names in the page.
import { test } from "node:test";
import assert from "node:assert/strict";
import { dropProfile, launch, newProfile, open, reachBoard, startSite, touch, waitFor } from "./browser.mjs";

test("the live region says the tapped cell, its clue and the letter typed", async () => {
  const { server, url } = await startSite();
  const profile = newProfile();
  let browser;
  try {
    browser = await launch(profile);
    const { page, lines } = await open(browser, url);
    await reachBoard(page);
    const said = () => page.evaluate(() => document.getElementById("annuncio").textContent);
    assert.equal(await page.evaluate(() => document.getElementById("annuncio").getAttribute("aria-live")), "polite");
    await touch(page, "B1x2");
    const cell = /^\d+ orizzontale, \d+ lettere, .+, lettera 1 di (\d+), vuota$/;
    await waitFor(page, async () => cell.test(await said()), "the tapped cell in the live region");
    await touch(page, "tastoC");
    await waitFor(page, async () => (await said()).startsWith("Scritta C. "), "the letter typed in the live region");
    assert.match(await said(), /lettera 2 di \d+, vuota$/);
    const names = await page.evaluate(() =>
      [...document.querySelectorAll("#pulsanti button")].map((b) => b.getAttribute("aria-label")));
    for (const name of ["Controlla", "Segna errori", "Mostra casella", "Pausa", "Q", "M", "Cancella", "Annulla",
                        "Cambia direzione", "Casella colonna 1, riga 2"])
      assert.ok(names.includes(name), name + " has no name for a screen reader: " + names.join(", "));
    assert.ok(!lines.some((l) => l.startsWith("pageerror")), lines.join("\n"));
  } finally {
    await browser?.close().catch(() => {});
    server.close();
    dropProfile(profile);
  }
});
