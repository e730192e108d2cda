#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Update/HSqlLite.h"

// A getter's statement with its values bound. Getters write their statements as printf formats; here every
// value becomes a bound parameter, so no value can change the statement:
//   - the first %s takes the table name (a fixed identifier of letters, digits and '_');
//   - '%d' takes a whole number compared as text (bound as the number's decimal text);
//   - '%s' takes a text (bound as text);
//   - a bare %d takes a whole number compared as a number (bound as an integer);
//   - %% stands for one %.
// Any other conversion, a placeholder inside a longer quoted text, a value of the wrong kind or a wrong
// number of values makes the query invalid (one log line).
class ConfigQuery {
public:
    ConfigQuery(const char* format, const char* table, std::initializer_list<SqlParam> args);

    bool isValid() const { return valid_; }
    const std::string& statement() const { return statement_; }
    const std::vector<SqlParam>& params() const { return params_; }

private:
    bool build(const char* format, const char* table, std::initializer_list<SqlParam> args);

    bool valid_ = false;
    std::string statement_;
    std::vector<SqlParam> params_;
};
