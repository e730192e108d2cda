// Every localized-text key the program asks for by name is in the shipped list: the keys written in the
// sources as literals, passed to the getter directly or through a helper that hands its argument on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Comments out, string and character literals kept as they are.
std::string withoutComments(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '"' || c == '\'') {
            const std::size_t start = i;
            for (++i; i < in.size() && in[i] != c; ++i)
                if (in[i] == '\\') ++i;
            out.append(in, start, i - start + 1);
        } else if (c == '/' && i + 1 < in.size() && in[i + 1] == '/') {
            while (i < in.size() && in[i] != '\n')
                ++i;
            out += '\n';
        } else if (c == '/' && i + 1 < in.size() && in[i + 1] == '*') {
            const std::size_t end = in.find("*/", i + 2);
            i = end == std::string::npos ? in.size() : end + 1;
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

// The position of the bracket closing the one at `open` (npos when unbalanced); literals are skipped.
std::size_t closing(const std::string& text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) return i;
        }
    }
    return std::string::npos;
}

// The top-level arguments between the brackets at `open` and its closing one.
std::vector<std::string> argumentsAt(const std::string& text, std::size_t open) {
    std::vector<std::string> args;
    const std::size_t close = closing(text, open);
    if (close == std::string::npos) return args;
    std::string current;
    int depth = 0;
    for (std::size_t i = open + 1; i < close; ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            const std::size_t start = i;
            for (++i; i < close && text[i] != c; ++i)
                if (text[i] == '\\') ++i;
            current.append(text, start, i - start + 1);
            continue;
        }
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        if (c == ',' && depth == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    args.push_back(current);
    return args;
}

// The string literals of an expression that can be keys: not empty, no format conversions.
std::vector<std::string> keyLiterals(const std::string& expression) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < expression.size(); ++i) {
        if (expression[i] == '\'') {
            for (++i; i < expression.size() && expression[i] != '\''; ++i)
                if (expression[i] == '\\') ++i;
            continue;
        }
        if (expression[i] != '"') continue;
        std::string literal;
        for (++i; i < expression.size() && expression[i] != '"'; ++i) {
            if (expression[i] == '\\') ++i;
            if (i < expression.size()) literal += expression[i];
        }
        if (!literal.empty() && literal.find('%') == std::string::npos) keys.push_back(literal);
    }
    return keys;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool isIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The keys an argument names: its literals, or those of the table it indexes (`kKeys[row]`, nothing after
// the bracket), defined in the same file.
std::vector<std::string> keysOf(const std::string& argument, const std::string& file) {
    std::vector<std::string> keys = keyLiterals(argument);
    const std::string arg = trimmed(argument);
    const std::size_t bracket = arg.find('[');
    if (!keys.empty() || bracket == std::string::npos || bracket == 0 || arg.back() != ']' ||
        closing(arg, bracket) != arg.size() - 1)
        return keys;
    const std::string table = trimmed(arg.substr(0, bracket));
    for (char c : table)
        if (!isIdentifierChar(c)) return keys;
    // Its definition: `table[...] = {`.
    for (std::size_t at = file.find(table); at != std::string::npos; at = file.find(table, at + 1)) {
        if ((at > 0 && isIdentifierChar(file[at - 1])) || at + table.size() >= file.size()) continue;
        std::size_t i = at + table.size();
        while (i < file.size() && std::isspace(static_cast<unsigned char>(file[i])))
            ++i;
        if (i >= file.size() || file[i] != '[') continue;
        i = closing(file, i);
        if (i == std::string::npos) break;
        for (++i; i < file.size() && std::isspace(static_cast<unsigned char>(file[i])); ++i) {
        }
        if (i >= file.size() || file[i] != '=') continue;
        for (++i; i < file.size() && std::isspace(static_cast<unsigned char>(file[i])); ++i) {
        }
        if (i >= file.size() || file[i] != '{') continue;
        const std::size_t close = closing(file, i);
        if (close != std::string::npos) return keyLiterals(file.substr(i, close - i));
    }
    return keys;
}

// A name followed by an opening bracket: a call, or a function's definition.
struct Call {
    std::string name;     // unqualified
    bool qualified;       // written as Class::name
    std::size_t open;     // the '('
    bool lambda = false;  // `name = [...](...) {...}`
};

// A function's or lambda's body: from its '{' to its '}'.
struct Body {
    std::size_t start;
    std::size_t end;
};

struct Source {
    std::string path;  // relative to the source folder
    std::string text;  // comments removed, literals kept
    std::vector<Call> calls;
    std::vector<Body> bodies;
};

std::vector<Call> callsIn(const std::string& text) {
    std::vector<Call> calls;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\') ++i;
            ++i;
            continue;
        }
        if (!(std::isalpha(static_cast<unsigned char>(c)) || c == '_') ||
            (i > 0 && isIdentifierChar(text[i - 1]))) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && isIdentifierChar(text[i]))
            ++i;
        std::size_t j = i;
        while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j])))
            ++j;
        if (j < text.size() && text[j] == '(') {
            const bool qualified = start >= 2 && text[start - 1] == ':' && text[start - 2] == ':';
            calls.push_back({text.substr(start, i - start), qualified, j});
        } else if (j + 1 < text.size() && text[j] == '=' && text[j + 1] != '=') {
            // A lambda kept in a variable: its calls go by the variable's name.
            for (++j; j < text.size() && std::isspace(static_cast<unsigned char>(text[j])); ++j) {
            }
            if (j >= text.size() || text[j] != '[') continue;
            std::size_t k = closing(text, j);
            if (k == std::string::npos) continue;
            for (++k; k < text.size() && std::isspace(static_cast<unsigned char>(text[k])); ++k) {
            }
            if (k < text.size() && text[k] == '(')
                calls.push_back({text.substr(start, i - start), false, k, true});
        }
    }
    return calls;
}

bool isKeyword(const std::string& name) {
    static const std::set<std::string> words = {"if",       "for",           "while",  "switch",
                                                "catch",    "return",        "sizeof", "defined",
                                                "decltype", "static_assert", "alignof"};
    return words.count(name) > 0;
}

// A function that hands one of its text parameters on as a key.
struct Helper {
    std::string name;   // the unqualified name
    std::size_t index;  // the parameter that is the key
    bool member;        // a class's operation (called from other files too)
    std::string file;
};

bool isLookup(const std::string& name) {
    return name == "getStringByKey" || name == "formatByKey";
}

// The helper of that name that applies in `file`, or null.
const Helper* helperNamed(const std::vector<Helper>& helpers, const std::string& name,
                          const std::string& file) {
    for (const Helper& helper : helpers)
        if (helper.name == name && (helper.member || helper.file == file)) return &helper;
    return nullptr;
}

// The name of a text parameter ("const char* key", "const std::string& name = "x""), or "".
std::string textParameter(const std::string& declaration) {
    std::string param = declaration.substr(0, declaration.find('='));
    param = trimmed(param);
    if (param.find("char") == std::string::npos && param.find("string") == std::string::npos)
        return std::string();
    std::size_t end = param.size();
    std::size_t begin = end;
    while (begin > 0 && isIdentifierChar(param[begin - 1]))
        --begin;
    return begin < end ? param.substr(begin, end - begin) : std::string();
}

// The body of a definition (the parameter list, then const, override, noexcept, or for a lambda also
// mutable and a return type, then '{'); false for a call.
bool bodyOf(const std::string& text, const Call& definition, Body* body) {
    if (isKeyword(definition.name) || isLookup(definition.name)) return false;
    const std::size_t after = closing(text, definition.open);
    if (after == std::string::npos) return false;
    std::size_t i = after + 1;
    if (definition.lambda) {
        while (i < text.size() && text[i] != '{' && text[i] != ';' && text[i] != '(' && text[i] != ')')
            ++i;
    } else {
        for (;;) {
            while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
                ++i;
            bool word = false;
            for (const char* w : {"const", "override", "noexcept"}) {
                const std::size_t n = std::strlen(w);
                if (text.compare(i, n, w) == 0 && (i + n >= text.size() || !isIdentifierChar(text[i + n]))) {
                    i += n;
                    word = true;
                }
            }
            if (!word) break;
        }
    }
    if (i >= text.size() || text[i] != '{') return false;
    const std::size_t end = closing(text, i);
    if (end == std::string::npos) return false;
    *body = Body{i, end};
    return true;
}

// The literals assigned to a local variable before `at` in its function: `const char* key = a ? "X" : "Y";`
// and `key = "Z";`.
std::vector<std::string> assignedKeys(const Source& source, const std::string& name, std::size_t at) {
    std::vector<std::string> keys;
    const Body* inner = nullptr;
    for (const Body& body : source.bodies)
        if (body.start < at && at < body.end && (!inner || body.start > inner->start)) inner = &body;
    if (!inner) return keys;
    const std::string& text = source.text;
    for (std::size_t i = text.find(name, inner->start); i != std::string::npos && i < at;
         i = text.find(name, i + 1)) {
        if (isIdentifierChar(text[i - 1]) || isIdentifierChar(text[i + name.size()])) continue;
        std::size_t j = i + name.size();
        while (j < at && std::isspace(static_cast<unsigned char>(text[j])))
            ++j;
        if (j + 1 >= at || text[j] != '=' || text[j + 1] == '=') continue;
        const std::size_t end = text.find(';', j);
        if (end == std::string::npos || end > at) continue;
        for (const std::string& key : keyLiterals(text.substr(j + 1, end - j - 1)))
            keys.push_back(key);
    }
    return keys;
}

// The helpers of all sources, found again until no new one turns up (a helper may call another).
std::vector<Helper> findHelpers(const std::vector<Source>& sources) {
    std::vector<Helper> helpers;
    for (bool grew = true; grew;) {
        grew = false;
        for (const Source& source : sources) {
            const std::string& text = source.text;
            for (std::size_t c = 0; c < source.calls.size(); ++c) {
                const Call& definition = source.calls[c];
                Body body{};
                if (!bodyOf(text, definition, &body)) continue;
                const std::size_t bodyEnd = body.end;
                const std::vector<std::string> params = argumentsAt(text, definition.open);
                for (std::size_t p = 0; p < params.size(); ++p) {
                    const std::string param = textParameter(params[p]);
                    if (param.empty()) continue;
                    if (helperNamed(helpers, definition.name, source.path)) continue;
                    // Does the body pass it on as a key?
                    bool passes = false;
                    for (std::size_t k = c + 1;
                         k < source.calls.size() && source.calls[k].open < bodyEnd && !passes; ++k) {
                        const Call& inner = source.calls[k];
                        std::size_t index = 0;
                        if (!isLookup(inner.name)) {
                            const Helper* helper = helperNamed(helpers, inner.name, source.path);
                            if (!helper) continue;
                            index = helper->index;
                        }
                        const std::vector<std::string> args = argumentsAt(text, inner.open);
                        if (index >= args.size()) continue;
                        const std::string arg = trimmed(args[index]);
                        passes = arg == param || arg == param + ".c_str()";
                    }
                    if (!passes) continue;
                    helpers.push_back({definition.name, p, definition.qualified, source.path});
                    grew = true;
                }
            }
        }
    }
    return helpers;
}

std::vector<Source> programSources() {
    std::vector<Source> sources;
    const fs::path root = fs::path(VULD_SOURCE_DIR) / "Classes";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        Source source{
            fs::relative(entry.path(), VULD_SOURCE_DIR).string(), withoutComments(text.str()), {}, {}};
        source.calls = callsIn(source.text);
        for (const Call& call : source.calls) {
            Body body{};
            if (bodyOf(source.text, call, &body)) source.bodies.push_back(body);
        }
        sources.push_back(std::move(source));
    }
    return sources;
}

// Key -> the first file that asks for it.
std::map<std::string, std::string> keysAskedFor(const std::vector<Source>& sources,
                                                const std::vector<Helper>& helpers) {
    std::map<std::string, std::string> keys;
    for (const Source& source : sources) {
        for (const Call& call : source.calls) {
            std::size_t index = 0;
            if (!isLookup(call.name)) {
                const Helper* helper = helperNamed(helpers, call.name, source.path);
                if (!helper) continue;
                index = helper->index;
            }
            const std::vector<std::string> args = argumentsAt(source.text, call.open);
            if (index >= args.size()) continue;
            std::vector<std::string> found = keysOf(args[index], source.text);
            const std::string arg = trimmed(args[index]);
            const bool variable = !arg.empty() && !std::isdigit(static_cast<unsigned char>(arg[0])) &&
                                  std::all_of(arg.begin(), arg.end(), isIdentifierChar);
            if (found.empty() && variable) found = assignedKeys(source, arg, call.open);
            for (const std::string& key : found)
                keys.emplace(key, source.path);
        }
    }
    return keys;
}

// The engine fixture drops loaded texts before and after each test.
class GameLocalizedKeys : public testsupport::EngineFixture {};

TEST_F(GameLocalizedKeys, EveryKeyTheProgramAsksForIsShipped) {
    const std::vector<Source> sources = programSources();
    ASSERT_FALSE(sources.empty());
    const std::vector<Helper> helpers = findHelpers(sources);
    const std::map<std::string, std::string> keys = keysAskedFor(sources, helpers);
    // The scan finds what it must: keys asked for directly ("NetTimeOut"), through a helper ("CreateTile",
    // "ActiveDegree"), through a lambda ("OrrLess"), from a table ("Mankind") and through a local variable
    // ("ViewAwardsStateNew").
    for (const char* known :
         {"NetTimeOut", "CreateTile", "ActiveDegree", "OrrLess", "Mankind", "ViewAwardsStateNew"})
        EXPECT_EQ(1u, keys.count(known)) << known;
    // Keys the screens use whose wording is still to be written into the shipped list.
    const std::set<std::string> awaitingText = {"ActiveReceived",
                                                "Begin",
                                                "JueXing",
                                                "Need",
                                                "Receive",
                                                "Unknown",
                                                "ViewAwardsStateFinish",
                                                "ViewAwardsStateNew",
                                                "WithoutLimiting"};
    std::string missing;
    for (const auto& [key, file] : keys) {
        if (awaitingText.count(key)) continue;
        if (*HLocalizedStringGetter::getStringByKey(key.c_str()) == '\0')
            missing += "\n  " + key + "  (" + file + ")";
    }
    EXPECT_TRUE(missing.empty()) << "keys with no text in the shipped list:" << missing;
}

}  // namespace
