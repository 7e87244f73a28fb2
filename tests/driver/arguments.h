#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

/// Reads a line of a script from the left. Each reader throws when the line does not go on as it expects.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }

    /// Up to the next blank, or what stands between double quotes. `what` names it in the error.
    std::string Word(std::string_view what);
    std::string OneOf(std::initializer_list<std::string_view> choices);
    double Number(std::string_view what);
    /// Not negative.
    double Seconds();
    /// A whole number from 0 up.
    int Count(std::string_view what);
    /// All that is left, as written.
    std::string Rest(std::string_view what);
    /// Refuses anything further. A command calls it before it acts.
    void End() const;

private:
    void skip(size_t count);

    std::string_view _rest;
};
