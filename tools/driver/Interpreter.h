#pragma once

#include "driver/Session.h"
#include "net/Field.h"

namespace driver {

/// Carries out the commands that README.md lists.
class Interpreter {
public:
    explicit Interpreter(Session& session);

    /// Gives the command's answer, a JSON object. Throws when the command fails, or when the game has
    /// reported a fault that was not allowed.
    net::Json run(std::string_view line);

    /// What is in sight and what the game logged last: the lines to print beneath a failure.
    std::string situation();

private:
    using Text = const std::string&;

    net::Json dispatch(Text word, Text rest);
    void await(const std::function<bool()>& holds, const std::function<std::string()>& failure);
    bool sees(Text name);

    void tap(Text target);
    void drag(Text points);
    void type(Text text);
    void press(Text key);
    void monkey(Text seconds);
    void navigate(Text id);
    void wait(Text seconds);
    void restart(Text settings);
    void network(Text change);
    void allow(Text text);
    void shot(Text path);

    void until(Text name);
    void gone(Text name);
    void absent(Text name);
    void balance(Text chips);
    void opened(Text text);
    void notified(Text text);
    void logged(Text event);
    void exited(Text nothing);
    void awaitMention(const std::vector<std::string>& notes, Text text);

    net::Json server(Text command);
    net::Json look();
    net::Json stats();

    Session& session_;
    engine::Random random_;
    /// What a "server" command read last, for "$value".
    std::string value_;
};

} // namespace driver
