// Placeholder translation unit until the platform bridge has sources of its own.
namespace vuld_platform_stub {
int unused = 0;
}
