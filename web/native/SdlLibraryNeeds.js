// Functions of emscripten's JavaScript library that SDL's own JavaScript calls by name and
// that the linker would otherwise leave out (emscripten's SDL port asks for the same).
mergeInto(LibraryManager.library, {
  zorbit_sdl_library_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  zorbit_sdl_library_needs: function () {},
});
