// Under the address sanitizer, keeps the GL and sound drivers loaded to the end, so that the leak report can name the
// driver that a leftover allocation came from, and the suppressions in lsan.supp can leave the drivers' own out.
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>

#include <string>

namespace {

const bool g_kept = [] {
    std::string multiarch = "/usr/lib/x86_64-linux-gnu";
#if defined(__aarch64__)
    multiarch = "/usr/lib/aarch64-linux-gnu";
#endif
    for (const std::string& library :
         {std::string("libEGL.so.1"), std::string("libEGL_mesa.so.0"), std::string("libGLESv2.so.2"),
          std::string("libasound.so.2"), multiarch + "/dri/swrast_dri.so", multiarch + "/dri/kms_swrast_dri.so"}) {
        dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }
    return true;
}();

}  // namespace
#endif
