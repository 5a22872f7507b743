/*
 * Describes each field type by a table of function pointers, so code holding only a void pointer
 * can read, write, resize and walk the field. A class hands its members to a FieldVisitor, whose
 * call operator pairs each address with the table from FieldTypeOf and passes the pair to OnField.
 * MakeFieldType fills a table on first use, choosing one branch by type. Lists and optionals point
 * to their element's table and records are entered through visitRecord, which is how
 * ForEachReference reaches nested Refs.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace engine {

class FieldVisitor;

enum class FieldKind {
    Bool,
    Integer,  // any integral type, read and written as int64 within its range
    Float,    // float or double
    String,
    Enum,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Curve,
    Reference,  // a Ref<T>
    List,       // a std::vector<T>
    Optional,   // a std::optional<T>
    Record,     // a plain struct with VisitFields
};

struct EnumValue {
    std::string_view name;
    int64_t value;
};

// Specialize with `static constexpr EnumValue values[] = {...};` to let content name an enum's values.
template <class E>
struct EnumNames;

// How to reach one kind of field without knowing its C++ type: the copy machinery and the content loader
// work through this table. Only the members of the field's kind are set.
struct FieldType {
    FieldKind kind = FieldKind::Record;
    // Set for every kind. Copies through T's own assignment, so both pointers must address live
    // objects of the same T.
    void (*assign)(void* dst, const void* src) = nullptr;
    // Integer and Enum
    int64_t (*readInt)(const void*) = nullptr;
    void (*writeInt)(void*, int64_t) = nullptr;
    // Inclusive bounds for Integer, left at 0 for Enum. writeInt casts without looking at them, so
    // the caller compares first: 300 written to a uint8_t field stores 44.
    int64_t minInt = 0, maxInt = 0;
    std::span<const EnumValue> enumValues;
    // Float
    double (*readFloat)(const void*) = nullptr;
    void (*writeFloat)(void*, double) = nullptr;
    // Reference: writeRef refuses (returns false) an object that is not a T.
    Object* (*readRef)(const void*) = nullptr;
    bool (*writeRef)(void*, Object*) = nullptr;
    std::string_view refTypeName;
    // List and Optional
    const FieldType* element = nullptr;
    size_t (*size)(const void*) = nullptr;        // Optional: 0 or 1
    void (*resize)(void*, size_t) = nullptr;      // Optional: 0 resets, 1 emplaces
    // Does no bounds check: the index must be below what size returns, so an empty Optional has no
    // valid index.
    void* (*at)(void*, size_t) = nullptr;
    // Record
    void (*visitRecord)(void*, FieldVisitor&) = nullptr;
};

// A type-erased reference to one field.
struct FieldRef {
    // Not owned. A pointer to a list element dangles once a resize moves the list's storage.
    void* ptr;
    const FieldType* type;
};

// Declared ahead because FieldVisitor and MakeFieldType both use it before its body appears.
template <class T>
const FieldType& FieldTypeOf();

// Each class lists its data fields once through this visitor (`v("_speed", _speed);`).
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    template <class T>
    void operator()(const char* name, T& value) {
        OnField(name, FieldRef{&value, &FieldTypeOf<T>()});
    }

    virtual void OnField(const char* name, FieldRef field) = 0;
};

// Calls `f(FieldRef)` for every Ref inside a field, through lists, optionals and records.
template <class F>
void ForEachReference(FieldRef field, F&& f);

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class T>
void Assign(void* dst, const void* src) {
    *static_cast<T*>(dst) = *static_cast<const T*>(src);
}

template <class T>
FieldType MakeFieldType() {
    FieldType t;
    t.assign = &Assign<T>;
    // Tested before is_integral_v, which also holds for bool; the integer branch would not compile
    // for it, since make_unsigned_t does not accept bool.
    if constexpr (std::is_same_v<T, bool>) {
        t.kind = FieldKind::Bool;
    } else if constexpr (std::is_integral_v<T>) {
        t.kind = FieldKind::Integer;
        t.readInt = [](const void* p) { return static_cast<int64_t>(*static_cast<const T*>(p)); };
        t.writeInt = [](void* p, int64_t v) { *static_cast<T*>(p) = static_cast<T>(v); };
        t.minInt = static_cast<int64_t>(std::numeric_limits<T>::min());
        // The cast keeps the low bits of INT64_MAX that fit T's unsigned form. For uint8_t that is
        // 255, and 255 > 255 is false, so maxInt is 255. For uint64_t the maximum does exceed it,
        // and maxInt is capped at INT64_MAX.
        t.maxInt = std::numeric_limits<T>::max() > static_cast<std::make_unsigned_t<T>>(INT64_MAX)
                       ? INT64_MAX
                       : static_cast<int64_t>(std::numeric_limits<T>::max());
    } else if constexpr (std::is_floating_point_v<T>) {
        t.kind = FieldKind::Float;
        t.readFloat = [](const void* p) { return static_cast<double>(*static_cast<const T*>(p)); };
        t.writeFloat = [](void* p, double v) { *static_cast<T*>(p) = static_cast<T>(v); };
    } else if constexpr (std::is_enum_v<T>) {
        t.kind = FieldKind::Enum;
        t.readInt = [](const void* p) { return static_cast<int64_t>(*static_cast<const T*>(p)); };
        t.writeInt = [](void* p, int64_t v) { *static_cast<T*>(p) = static_cast<T>(v); };
        // Without a specialization EnumNames<T> is incomplete, the requires test is false and the
        // span stays empty.
        if constexpr (requires { EnumNames<T>::values; }) t.enumValues = EnumNames<T>::values;
    } else if constexpr (std::is_same_v<T, std::string>) {
        t.kind = FieldKind::String;
    } else if constexpr (std::is_same_v<T, Vector2>) {
        t.kind = FieldKind::Vector2;
    } else if constexpr (std::is_same_v<T, Vector3>) {
        t.kind = FieldKind::Vector3;
    } else if constexpr (std::is_same_v<T, Vector4>) {
        t.kind = FieldKind::Vector4;
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        t.kind = FieldKind::Quaternion;
    } else if constexpr (std::is_same_v<T, Color>) {
        t.kind = FieldKind::Color;
    } else if constexpr (std::is_same_v<T, AnimationCurve>) {
        t.kind = FieldKind::Curve;
    } else if constexpr (IsRef<T>::value) {
        using Target = typename T::element_type;
        t.kind = FieldKind::Reference;
        t.readRef = [](const void* p) -> Object* {
            // Get returns null for a destroyed target, so a stale Ref reads like an empty one.
            return detail::AsObject(static_cast<const T*>(p)->Get());
        };
        t.writeRef = [](void* p, Object* o) {
            Target* target = o ? dynamic_cast<Target*>(o) : nullptr;
            // An object of the wrong class is turned away before Reset, so the Ref keeps its old
            // target. A null object passes and clears the Ref.
            if (o && !target) return false;
            static_cast<T*>(p)->Reset(target);
            return true;
        };
        if constexpr (requires { Target::StaticType(); }) t.refTypeName = Target::StaticType().name;
    } else if constexpr (IsVector<T>::value) {
        using Element = typename T::value_type;
        t.kind = FieldKind::List;
        // Builds the element's table first if needed: a vector of optional ints creates the
        // optional's table, which creates the int's.
        t.element = &FieldTypeOf<Element>();
        t.size = [](const void* p) { return static_cast<const T*>(p)->size(); };
        t.resize = [](void* p, size_t n) { static_cast<T*>(p)->resize(n); };
        // Needs a real element reference, so a std::vector<bool>, whose operator[] returns a
        // proxy, does not compile as a field.
        t.at = [](void* p, size_t i) -> void* { return &(*static_cast<T*>(p))[i]; };
    } else if constexpr (IsOptional<T>::value) {
        t.kind = FieldKind::Optional;
        t.element = &FieldTypeOf<typename T::value_type>();
        t.size = [](const void* p) -> size_t { return static_cast<const T*>(p)->has_value() ? 1 : 0; };
        t.resize = [](void* p, size_t n) {
            auto& o = *static_cast<T*>(p);
            // Any n above 0 counts as 1, and a value already present is kept rather than replaced.
            if (n == 0) o.reset();
            else if (!o) o.emplace();
        };
        t.at = [](void* p, size_t) -> void* { return &**static_cast<T*>(p); };
    } else {
        static_assert(requires(T& r, FieldVisitor& v) { r.VisitFields(v); },
                      "a data field must be a primitive, string, math type, enum, Ref, vector, optional, or a record "
                      "with VisitFields");
        t.kind = FieldKind::Record;
        // The members' tables are looked up when the visit runs, not while this one is built, so a
        // record holding a vector of its own type does not re-enter its own static's
        // initialization.
        t.visitRecord = [](void* p, FieldVisitor& v) { static_cast<T*>(p)->VisitFields(v); };
    }
    return t;
}

// Carries the walk through a record: each member that VisitFields reports goes back to
// ForEachReference with the same callable, held by reference and so required to outlive the
// walker.
template <class F>
class ReferenceWalker final : public FieldVisitor {
public:
    explicit ReferenceWalker(F& f) : f_(f) {}
    void OnField(const char*, FieldRef field) override { ForEachReference(field, f_); }

private:
    F& f_;
};

}  // namespace detail

template <class T>
const FieldType& FieldTypeOf() {
    // Initialized once even when several threads arrive together; later calls return the same
    // address.
    static const FieldType type = detail::MakeFieldType<std::remove_cv_t<T>>();
    return type;
}

// The callable gets the Ref field itself, not its target, so it can repoint it through writeRef;
// null and dead Refs are passed too. The walk does not enter the target object, so objects that
// refer to each other cannot make it loop.
template <class F>
void ForEachReference(FieldRef field, F&& f) {
    switch (field.type->kind) {
        case FieldKind::Reference:
            f(field);
            break;
        case FieldKind::List:
        case FieldKind::Optional: {
            // Read once, so the callable must not resize the list being walked. For three optional
            // Refs with the second empty, the list gives 3 and the optionals 1, 0 and 1, so the
            // callable runs twice.
            size_t n = field.type->size(field.ptr);
            for (size_t i = 0; i < n; ++i) ForEachReference(FieldRef{field.type->at(field.ptr, i), field.type->element}, f);
            break;
        }
        case FieldKind::Record: {
            // F is an lvalue reference when a named callable comes in, as in the recursive call
            // above; stripping it lets both forms share one walker type.
            detail::ReferenceWalker<std::remove_reference_t<F>> walker(f);
            field.type->visitRecord(field.ptr, walker);
            break;
        }
        default:
            break;
    }
}

// Collects the fields of an object in declaration order.
class FieldCollector final : public FieldVisitor {
public:
    struct Entry {
        // Kept as a pointer, not copied, so the name must outlive the entry, as a string literal
        // does.
        const char* name;
        FieldRef field;
    };
    std::vector<Entry> fields;
    // A record or list becomes a single entry; its inner fields are not expanded.
    void OnField(const char* name, FieldRef field) override { fields.push_back({name, field}); }
};

}  // namespace engine
