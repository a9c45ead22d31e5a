#include "net/Field.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace net {
namespace {

constexpr int maxNesting = 64;

/// Checked before parsing, because copying a JSON value recurses as deep as the value goes.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && depth <= maxNesting; ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            i += c == '\\' ? 1 : 0;
        else if (c == '[' || c == '{')
            ++depth;
        else if (c == ']' || c == '}')
            --depth;
    }
    return depth > maxNesting;
}

std::optional<double> numberIn(const Json* value) {
    if (value && value->is_number())
        return value->get<double>();
    if (value && value->is_string())
        return parseNumber(value->get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<int> integerIn(const Json* value, int least, int most) {
    const auto number = numberIn(value);
    if (!number || std::trunc(*number) < least || std::trunc(*number) > most)
        return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<std::string> textIn(const Json* value) {
    if (value && value->is_string())
        return value->get<std::string>();
    // An id may have more digits than a double holds.
    if (value && value->is_number_integer())
        return value->dump();
    if (value && value->is_number())
        return decimal(value->get<double>());
    return std::nullopt;
}

/// Without overlong forms, surrogates or code points past U+10FFFF, as the JSON writer demands.
bool isUtf8(std::string_view text) {
    constexpr std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length == 0 || lead > 0xF4 || length > text.size() - i)
            return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
            return false;
        i += length;
    }
    return true;
}

bool holdsFlag(const Json* value, bool flag) {
    return value && value->is_boolean() ? value->get<bool>() == flag : numberIn(value) == (flag ? 1.0 : 0.0);
}

} // namespace

Field Field::parse(std::string_view text) {
    if (nestsTooDeep(text))
        throw BadData("the JSON is nested too deeply");
    Field root;
    // The parser's own messages quote the text, which may hold a secret that must not reach a log.
    try {
        root.value_ = std::make_shared<const Json>(Json::parse(text));
    } catch (const Json::parse_error& error) {
        throw BadData(fmt::format("invalid JSON at byte {}", error.byte));
    } catch (const Json::out_of_range&) {
        throw BadData("the JSON holds a number that is too large");
    }
    return root;
}

Field Field::of(Json document) {
    Field root;
    root.value_ = std::make_shared<const Json>(std::move(document));
    return root;
}

Field Field::tryParse(std::string_view text) {
    try {
        return parse(text);
    } catch (const BadData&) {
        return {};
    }
}

Field Field::operator[](std::string_view name) const {
    if (isObject()) {
        if (const auto found = value_->find(name); found != value_->end())
            return child(&*found, name);
    }
    return child(nullptr, name);
}

Field Field::operator[](int index) const {
    const std::string name = std::to_string(index);
    const auto position = static_cast<std::size_t>(index);
    return isArray() && position < value_->size() ? child(&(*value_)[position], name) : (*this)[name];
}

Field Field::child(const Json* value, std::string_view name) const {
    Field field;
    if (value)
        field.value_ = std::shared_ptr<const Json>(value_, value);
    field.path_ = path_.empty() ? path_ : path_ + '.';
    field.path_ += name;
    return field;
}

bool Field::present() const {
    return value_ && !value_->is_null();
}

bool Field::isObject() const {
    return value_ && value_->is_object();
}

bool Field::isArray() const {
    return value_ && value_->is_array();
}

double Field::number() const {
    if (const auto number = numberIn(value_.get()))
        return *number;
    refuseAsNot("a number");
}

double Field::numberOr(double fallback) const {
    return numberIn(value_.get()).value_or(fallback);
}

double Field::amount() const {
    const double number = this->number();
    if (std::abs(number) > largestAmount)
        refuse(fmt::format("{} is beyond what the game can show", number));
    return number;
}

double Field::amountOr(double fallback) const {
    return numberIn(value_.get()) ? amount() : fallback;
}

int Field::integer(int least, int most) const {
    if (const auto integer = integerIn(value_.get(), least, most))
        return *integer;
    refuseAsNot(fmt::format("a number from {} to {}", least, most));
}

int Field::integerOr(int fallback) const {
    constexpr int most = std::numeric_limits<int>::max();
    return integerIn(value_.get(), -most, most).value_or(fallback);
}

std::string Field::text() const {
    if (auto text = textIn(value_.get()))
        return std::move(*text);
    refuseAsNot("a text");
}

std::string Field::textOr(std::string fallback) const {
    return textIn(value_.get()).value_or(std::move(fallback));
}

bool Field::isTrue() const {
    return holdsFlag(value_.get(), true);
}

bool Field::isFalse() const {
    return holdsFlag(value_.get(), false);
}

std::vector<Field> Field::elements() const {
    if (!isArray())
        refuseAsNot("an array");
    return values();
}

std::vector<Field> Field::values() const {
    std::vector<Field> fields;
    if (isArray() || isObject()) {
        for (const auto& item : value_->items())
            fields.push_back(child(&item.value(), item.key()));
    }
    return fields;
}

std::vector<std::pair<std::string, Field>> Field::members() const {
    if (!isObject())
        refuseAsNot("an object");
    std::vector<std::pair<std::string, Field>> fields;
    for (const auto& item : value_->items())
        fields.emplace_back(item.key(), child(&item.value(), item.key()));
    return fields;
}

void Field::refuse(std::string_view reason) const {
    throw BadData(fmt::format("{}: {}", path_.empty() ? "the document" : path_, reason));
}

void Field::refuseAsNot(std::string_view shape) const {
    refuse(present() ? fmt::format("not {}", shape) : "missing");
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::string decimal(double number) {
    if (number == 0)
        return "0";
    // Room for the 324 places of the smallest double.
    std::array<char, 400> digits;
    return {digits.begin(),
            std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr};
}

std::string jsonQuoted(std::string_view text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string validUtf8(std::string text) {
    if (isUtf8(text))
        return text;
    return Json::parse(jsonQuoted(text)).get<std::string>();
}

} // namespace net
