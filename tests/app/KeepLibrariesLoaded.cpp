// The window test's libraries stay loaded until the process ends: the GL driver that the X
// display loads is unloaded when the window closes, and a leak report could then not name the
// library the memory belongs to, so WindowLeaks.supp could not be narrow. Only this test
// binary is linked with it.
#include <dlfcn.h>

extern "C" int dlclose(void* /*handle*/) { return 0; }
