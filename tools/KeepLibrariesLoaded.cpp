// Linked into every sanitized program. Once a graphics driver is unloaded, all that its globals held looks leaked.

extern "C" int dlclose(void*) {
    return 0;
}
