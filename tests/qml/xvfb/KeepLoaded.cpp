// Preloaded into the programs that run on the private X screen of a
// sanitizer build: no library is unloaded before the process ends. The GL
// driver (Mesa's swrast_dri.so) is loaded and unloaded again at exit, before
// the leak check runs; what it left behind would then be reported from an
// unknown module, beyond the reach of the library suppressions. Kept loaded,
// it is named, and suppressed like the rest of Mesa.
extern "C" int dlclose(void*)
{
    return 0;
}
