#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/text/Format.hpp"

namespace rt {

/// Chooses the language of later look-ups by its folder under "Locales/". The run starts in "en".
void SetLocale(std::string_view code);
const std::string& GetLocale();

/// A text for a reader: either fixed, or composed anew in the language of the moment. A label that is given one
/// follows every change of language by itself, so a text that depends on the language cannot be pinned by mistake:
/// there is no way from here to a plain string but `Resolve`, which is for texts that leave the screen.
class LocalText {
public:
    LocalText() = default;
    LocalText(std::string text) : fixed_(std::move(text)) {}
    LocalText(const char* text) : fixed_(text) {}
    explicit LocalText(std::function<std::string()> compose) : compose_(std::move(compose)) {}

    /// The text in the current language.
    std::string Resolve() const { return compose_ ? compose_() : fixed_; }
    /// Whether it reads the same in every language.
    bool IsFixed() const { return !compose_; }

    friend LocalText operator+(LocalText first, LocalText second);

private:
    std::string fixed_;
    std::function<std::string()> compose_;
};

/// The key's text in the current language, else in English, else the key itself (with one warning in the log).
std::string TextOf(std::string_view key);

/// The text in the current language, with the places of its pattern filled as `Readable` fills them.
std::string ReadableList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

namespace detail {
/// A text argument is copied, since a view of it would not last; a `LocalText` is resolved when the text is composed.
template <typename T>
using Kept = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;
inline std::string Resolved(const LocalText& text) { return text.Resolve(); }
template <typename T>
const T& Resolved(const T& value) {
    return value;
}
}  // namespace detail

/// A pattern's places filled for a reader, as `Format` fills them but in the manner of the current language: every
/// integer is grouped in thousands and every fraction written with the language's marks ("7,800" and "1.5" in English,
/// "7.800" and "1,5" in German). It is written anew after a change of language.
template <class... Args>
LocalText Readable(std::string_view pattern, const Args&... arguments) {
    return LocalText([pattern = std::string(pattern), ... kept = detail::Kept<Args>(arguments)] {
        return ReadableList(pattern, {FormatArgument(detail::Resolved(kept))...});
    });
}

/// The key's text in the language of the moment, with its places "{0}", "{1}", ... filled as `Readable` fills them.
template <class... Args>
LocalText Localize(std::string_view key, const Args&... arguments) {
    return LocalText([key = std::string(key), ... kept = detail::Kept<Args>(arguments)] {
        return ReadableList(TextOf(key), {FormatArgument(detail::Resolved(kept))...});
    });
}

}  // namespace rt
