/*
 * Answers a screen reader's request for a control's client area with a wrapper around the system's
 * standard accessible object. AnswerAccessibleObject gets the oleacc calls, creates the system's
 * object, wraps it with the given facts and turns the wrapper into the message result. The wrapper
 * answers for the control's own name, description and read-only state and passes nearly everything
 * else on. Reference counts decide lifetimes: the wrapper owns one reference to the system's
 * object and gives it up when its own last one goes.
 */
#include "win_base/accessible_object.h"

#include <oleacc.h>

namespace {
// {618736E0-3C3D-11CF-810C-00AA00389B71}
const GUID AccessibleInterface = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
// {00020400-0000-0000-C000-000000000046}
const GUID DispatchInterface = {0x00020400, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// {00000000-0000-0000-C000-000000000046}
const GUID UnknownInterface = {0x00000000, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// oleacc is no KnownDLL: it is loaded from System32 by name, when a screen
// reader first asks.
struct Oleacc {
    using CreateStd = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
    using Result = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
    using AllocText = BSTR(WINAPI*)(const OLECHAR*);
    CreateStd createStd = nullptr;
    Result result = nullptr;
    AllocText allocText = nullptr;
};

// Null when either the library or the function is missing. The module is never freed, so a pointer
// found here stays valid for the life of the process.
template <typename T>
T Find(const char* dll, const char* name) {
    HMODULE module = LoadLibraryExA(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module ? reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// Filled once, on the first call, and C++ makes that initialisation safe between threads. A failed
// lookup is kept too: it is not tried again until the program restarts.
const Oleacc& Calls() {
    static const Oleacc calls = [] {
        Oleacc c;
        c.createStd = Find<Oleacc::CreateStd>("oleacc.dll", "CreateStdAccessibleObject");
        c.result = Find<Oleacc::Result>("oleacc.dll", "LresultFromObject");
        c.allocText = Find<Oleacc::AllocText>("oleaut32.dll", "SysAllocString");
        return c;
    }();
    return calls;
}

// An accessible object may also be asked about its numbered parts; the program's facts describe
// the control itself, so requests for parts must go to the system's object.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// Everything goes to the system's object but the name and the state.
class NamedAccessible : public IAccessible {
public:
    // Takes over the caller's reference to inner without adding one, and keeps its own copy of the
    // facts, so the caller's may go away.
    NamedAccessible(IAccessible* inner, const AccessibleFacts& facts) : inner_(inner), facts_(facts) {}

    // The three interfaces the wrapper implements must return the wrapper, or the caller would get
    // the system's name and state instead. Other interfaces come straight from the inner object.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
        if (!out) return E_POINTER;
        if (IsEqualGUID(id, UnknownInterface) || IsEqualGUID(id, DispatchInterface) ||
            IsEqualGUID(id, AccessibleInterface)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return inner_->QueryInterface(id, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because refs_ no longer exists after delete this.
        // InterlockedDecrement lets just one caller see zero.
        const LONG left = InterlockedDecrement(&refs_);
        if (left == 0) {
            inner_->Release();
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return inner_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return inner_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return inner_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argument) override {
        return inner_->Invoke(member, id, locale, flags, params, result, exception, argument);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return inner_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return inner_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        return inner_->get_accChild(child, out);
    }
    // The caller owns the returned string and frees it, so a new one is allocated for each
    // request. An empty name still succeeds, with an empty string.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!IsSelf(child)) return inner_->get_accName(child, name);
        if (!name) return E_POINTER;
        *name = Calls().allocText(facts_.name.c_str());
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return inner_->get_accValue(child, value);
    }
    // Unlike the name, an empty description counts as not given and leaves the answer to the
    // system's object.
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        if (!IsSelf(child) || facts_.description.empty()) return inner_->get_accDescription(child, text);
        if (!text) return E_POINTER;
        *text = Calls().allocText(facts_.description.c_str());
        return *text ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return inner_->get_accRole(child, role);
    }
    // The system's state is fetched first and the read-only bit is added to it, so bits such as
    // focused survive: 0x00100000 (focusable) becomes 0x00100040. lVal holds the state only when
    // the type is VT_I4, hence the check.
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        HRESULT result = inner_->get_accState(child, state);
        if (SUCCEEDED(result) && IsSelf(child) && facts_.readOnly && state && state->vt == VT_I4)
            state->lVal |= STATE_SYSTEM_READONLY;
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return inner_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return inner_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        return inner_->get_accKeyboardShortcut(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return inner_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return inner_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return inner_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return inner_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT child) override {
        return inner_->accLocation(x, y, w, h, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return inner_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        return inner_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return inner_->accDoDefaultAction(child);
    }
    // Names are the program's to give; values follow the control's text.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    // Refused here rather than passed on, so that assistive software cannot change an edit the
    // user cannot.
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        if (facts_.readOnly) return E_ACCESSDENIED;
        return inner_->put_accValue(child, value);
    }

private:
    // Private, so that the object can only be made with new and ended through Release.
    virtual ~NamedAccessible() = default;
    // Starts at one, the creator's reference, which AnswerAccessibleObject releases.
    LONG refs_ = 1;
    // One owned reference, released just before the wrapper is deleted.
    IAccessible* inner_;
    AccessibleFacts facts_;
};
}  // namespace

LRESULT AnswerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam, const AccessibleFacts& facts,
                               bool& answered) {
    answered = false;
    // OBJID_CLIENT is the negative 32-bit value 0xFFFFFFFC. In a 64-bit program lParam may carry
    // it without sign extension, so only the low 32 bits are compared.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT) return 0;
    const Oleacc& calls = Calls();
    // All three are required before a wrapper exists, which is why its methods use allocText
    // without a check.
    if (!calls.createStd || !calls.result || !calls.allocText) return 0;
    IAccessible* inner = nullptr;
    if (FAILED(calls.createStd(window, OBJID_CLIENT, AccessibleInterface, reinterpret_cast<void**>(&inner))) ||
        !inner)
        return 0;
    auto* named = new NamedAccessible(inner, facts);
    LRESULT result = calls.result(AccessibleInterface, wParam, static_cast<IAccessible*>(named));
    // This drops the creator's reference. If no result object was made, it is the last one, and
    // both the wrapper and the system's object are freed here.
    named->Release();  // the result holds its own reference
    answered = true;
    return result;
}
