#include "engine/render/LibraryPages.h"

#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace engine {
namespace {

struct Asked {
    std::string_view Library;
    std::size_t Given = 0;
};

/// Whether the library's code is written to as it is loaded: its pages then differ from the file's.
bool RelocatedInPlace(const dl_phdr_info& library) {
    for (int i = 0; i < library.dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = library.dlpi_phdr[i];
        if (header.p_type != PT_DYNAMIC)
            continue;
        // The loader gives a library's addresses as integers.
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(library.dlpi_addr + header.p_vaddr);
             entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)))
                return true;
        }
    }
    return false;
}

// Called with the loader's lock held, so that the library cannot be unloaded while its pages are handed back.
int GiveBack(dl_phdr_info* library, std::size_t /*size*/, void* data) {
    auto& asked = *static_cast<Asked*>(data);
    const std::string_view name = library->dlpi_name ? library->dlpi_name : "";
    if (name.empty() || name.find(asked.Library) == std::string_view::npos || RelocatedInPlace(*library))
        return 0;
    const auto page = static_cast<ElfW(Addr)>(sysconf(_SC_PAGESIZE));
    for (int i = 0; i < library->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = library->dlpi_phdr[i];
        if (header.p_type != PT_LOAD || (header.p_flags & PF_W))
            continue;
        // Only whole pages within the segment: a page shared with a written one keeps what was written.
        const ElfW(Addr) start = (library->dlpi_addr + header.p_vaddr + page - 1) / page * page;
        const ElfW(Addr) end = (library->dlpi_addr + header.p_vaddr + header.p_filesz) / page * page;
        // A private mapping of a file that was not written to is read again from the file.
        // NOLINTNEXTLINE(performance-no-int-to-ptr): a page's address, worked out as an integer
        if (end > start && madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0)
            asked.Given += end - start;
    }
    return 0;
}

} // namespace

std::size_t GiveBackLibraryPages(std::string_view library) {
    Asked asked{library};
    if (!library.empty())
        dl_iterate_phdr(GiveBack, &asked);
    return asked.Given;
}

} // namespace engine
