/*
 * Asks a window's client area for its accessible object and copies out the name, description, role
 * and state. The system functions are looked up on the first call and kept, and COM is started on
 * the calling thread before the object is requested. A failure up to that point returns early with
 * the reason in why; after it, a property that cannot be read just keeps its default.
 */
#include "win/support/accessibility_probe.h"

#include <oleacc.h>

namespace {
// {618736E0-3C3D-11CF-810C-00AA00389B71}
const GUID AccessibleInterface = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// Looks for the DLL in the system folder only. The module is not freed, so the pointers kept by
// the caller stay valid.
template <typename T>
T Call(const char* dll, const char* name) {
    HMODULE module = LoadLibraryExA(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module ? reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}
}  // namespace

std::wstring WithoutMnemonic(const std::wstring& text) {
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Skips the mark and takes the next character as it is, so "A && &B" gives "A & B"; a lone
        // "&" at the end is kept.
        if (text[i] == L'&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

AccessibleAnswer ProbeClient(HWND window) {
    AccessibleAnswer answer;
    using FromWindow = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
    using Init = HRESULT(WINAPI*)(void*, DWORD);
    using FreeText = void(WINAPI*)(BSTR);
    static const auto init = Call<Init>("ole32.dll", "CoInitializeEx");
    static const auto fromWindow = Call<FromWindow>("oleacc.dll", "AccessibleObjectFromWindow");
    static const auto freeText = Call<FreeText>("oleaut32.dll", "SysFreeString");
    if (!init || !fromWindow || !freeText) {
        answer.why = "oleacc, ole32 or oleaut32 could not be loaded";
        return answer;
    }
    init(nullptr, COINIT_APARTMENTTHREADED);
    IAccessible* object = nullptr;
    HRESULT result = fromWindow(window, static_cast<DWORD>(OBJID_CLIENT), AccessibleInterface,
                                reinterpret_cast<void**>(&object));
    if (FAILED(result) || !object) {
        answer.why = "AccessibleObjectFromWindow answered " + std::to_string(static_cast<unsigned long>(result));
        return answer;
    }
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    // An object without a name can answer with a success code and a null string, so both are
    // tested.
    if (SUCCEEDED(object->get_accName(self, &name)) && name) answer.name = name;
    if (name) freeText(name);
    BSTR description = nullptr;
    if (SUCCEEDED(object->get_accDescription(self, &description)) && description) answer.description = description;
    if (description) freeText(description);
    VARIANT role, state;
    role.vt = state.vt = VT_EMPTY;
    // A role may also come back as a string, which is passed over and leaves 0.
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) answer.role = role.lVal;
    if (SUCCEEDED(object->get_accState(self, &state)) && state.vt == VT_I4) answer.state = state.lVal;
    object->Release();
    answer.answered = true;
    return answer;
}
