// Placeholder translation unit until the game core has sources of its own.
namespace vuld_core_stub {
int unused = 0;
}
