// JavaScript the page's executable links with: a share card's picture handed to the browser
// (platform/sdl/BrowserSharer.cpp). Where the browser can share files, its share sheet; elsewhere,
// or when the sheet refuses the file, a download. The answer goes back through
// incroci_share_answered: 1 shared, 2 downloaded (with the file's name), 3 cancelled, 4 failed.
mergeInto(LibraryManager.library, {
  incroci_share_png: function(request, bytes, length, namePtr, titlePtr) {
    const png = HEAPU8.slice(bytes, bytes + length);  // a copy: the game's memory may move
    const name = UTF8ToString(namePtr);
    const title = UTF8ToString(titlePtr);
    const answer = (result, text) =>
      Module["ccall"]("incroci_share_answered", null, ["number", "number", "string"], [request, result, text]);
    const download = () => {
      try {
        const url = URL.createObjectURL(new Blob([png], { type: "image/png" }));
        const link = document.createElement("a");
        link.href = url;
        link.download = name;
        link.hidden = true;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 60000);  // the download has long read it by then
        answer(2, name);
      } catch (e) {
        answer(4, "cannot offer the card as a download: " + e);
      }
    };
    let file = null;
    try { file = new File([png], name, { type: "image/png" }); } catch (e) { /* an old browser: download */ }
    if (file && navigator.share && navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file], title: title }).then(() => answer(1, ""), (e) => {
        if (e && e.name === "AbortError") { answer(3, ""); return; }  // the player closed the sheet
        console.warn("web/share.js: the share sheet refused the card (" + e + "), offering it as a download");
        download();
      });
    } else {
      download();
    }
  },
});
