// index.html?script=NAME runs the play script NAME, served beside the page, against the live game:
// each printed line on the console, then "script: exit N"; a missing file is an error and exit 2.
import { test } from "node:test";
import assert from "node:assert/strict";
import { dropProfile, launch, newProfile, open, startSite, waitFor } from "./browser.mjs";

const scripts = {
  "/gioca.txt": "start Avvio\nframes 200\nscene\ntap gioca\nframes 3\nscene\nexpect scene = Menu\n",
  "/sbagliato.txt": "start Avvio\nframes 2\nexpect scene = Menu\n",
};

async function runScript(name) {
  const { server, url } = await startSite(scripts);
  const profile = newProfile();
  const browser = await launch(profile);
  try {
    const { page, lines } = await open(browser, url + "index.html?script=" + name);
    await waitFor(page, () => lines.some((l) => l.startsWith("script: exit ")), "the script's end", 30000);
    return lines;
  } finally {
    await browser.close();
    server.close();
    dropProfile(profile);
  }
}

const exitOf = (lines) => lines.find((l) => l.startsWith("script: exit "));

test("a play script runs against the live game and its printed lines reach the console", async () => {
  const lines = await runScript("gioca.txt");
  assert.equal(exitOf(lines), "script: exit 0", lines.join("\n"));
  const printed = lines.filter((l) => l === "Avvio" || l === "Menu");
  assert.deepEqual(printed, ["Avvio", "Menu"]);
});

test("a failed expectation ends the script with exit 1", async () => {
  const lines = await runScript("sbagliato.txt");
  assert.equal(exitOf(lines), "script: exit 1", lines.join("\n"));
  assert.ok(lines.some((l) => l.includes("line 3")), lines.join("\n"));
});

test("a missing script file is an error line and exit 2, not a wait", async () => {
  const lines = await runScript("manca.txt");
  assert.equal(exitOf(lines), "script: exit 2", lines.join("\n"));
  assert.ok(lines.some((l) => l.includes("cannot fetch manca.txt")), lines.join("\n"));
});
