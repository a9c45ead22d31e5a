#include "net/Amf.h"

#include <algorithm>
#include <utility>

namespace net::amf {
namespace {

const Value* find(const Members& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &found->value;
}

} // namespace

bool Array::operator==(const Array&) const = default;
bool Object::operator==(const Object&) const = default;
bool Value::operator==(const Value&) const = default;

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool flag) : data(flag) {}
Value::Value(int number) : data(static_cast<double>(number)) {}
Value::Value(double number) : data(number) {}
Value::Value(const char* text) : data(std::string(text)) {}
Value::Value(std::string text) : data(std::move(text)) {}
Value::Value(Array array) : data(std::move(array)) {}
Value::Value(Object object) : data(std::move(object)) {}

const Value* Value::member(std::string_view name) const {
    if (const auto* array = as<Array>())
        return find(array->members, name);
    if (const auto* object = as<Object>())
        return find(object->members, name);
    return nullptr;
}

const Value* Value::element(std::size_t index) const {
    if (const auto* array = as<Array>(); array && index < array->elements.size())
        return &array->elements[index];
    return member(std::to_string(index));
}

Value* Value::element(std::size_t index) {
    return const_cast<Value*>(std::as_const(*this).element(index));
}

} // namespace net::amf
