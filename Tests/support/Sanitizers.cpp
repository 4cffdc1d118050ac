// These libraries keep caches for the life of the process, which LeakSanitizer would report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// Libraries stay loaded. Mesa's software driver holds a few blocks in its statics, which look leaked once it is gone.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// Its guess at where a loaded library keeps its thread-local data is sometimes wrong, and the leak check then crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
