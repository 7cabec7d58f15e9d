// JavaScript the page's executable links with. SDL2 2.26 calls these two runtime helpers without
// asking for them; depending on them here keeps them in the build.
mergeInto(LibraryManager.library, {
  incroci_keep_runtime_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  incroci_keep_runtime_helpers: function() {},
});
