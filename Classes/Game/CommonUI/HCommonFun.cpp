/*
 * Turns separated text and nested brace groups into engine arrays. CCArrayFromString works on its
 * own copy of the text: it cuts out the innermost group, splits the inside with hSplit and stores
 * the pieces in a result or a nested list, depending on how deep the group lay. A group that stood
 * alone between commas leaves an empty piece in the group around it, which fillEmptyPieces later
 * swaps for stored content. Nothing is kept between calls.
 */
#include "Game/CommonUI/HCommonFun.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {

const char* const kFormalError = "CCArrayFromString:Formal Error!";

// Replaces every empty string of `pieces`, in order, by the first element of `source`, which is taken out
// of it; an empty piece stays when `source` has nothing left.
void fillEmptyPieces(eng::Array* pieces, eng::Array* source) {
    for (std::size_t i = 0; i < pieces->count(); ++i) {
        auto* piece = dynamic_cast<eng::String*>(pieces->objectAtIndex(i));
        if (!piece || piece->length() > 0 || source->count() == 0) continue;
        // The extra reference keeps the object alive between leaving `source` and entering
        // `pieces`.
        eng::Ref* replacement = source->objectAtIndex(0);
        replacement->retain();
        source->removeObjectAtIndex(0);
        pieces->insertObject(replacement, i);
        // The insert moved the empty piece up to i + 1, so that is the one to drop.
        pieces->removeObjectAtIndex(i + 1);
        replacement->release();
    }
}

}  // namespace

eng::Array* HCommonFun::hSplit(const std::string& text, const std::string& separator) {
    eng::Array* pieces = eng::Array::create();
    if (separator.empty()) {
        pieces->addObject(eng::String::create(text));
        return pieces;
    }
    std::size_t start = 0;
    for (;;) {
        std::size_t found = text.find(separator, start);
        if (found == std::string::npos) break;
        pieces->addObject(eng::String::create(text.substr(start, found - start)));
        start = found + separator.size();
    }
    pieces->addObject(eng::String::create(text.substr(start)));
    return pieces;
}

eng::Array* HCommonFun::CCArrayFromString(const char* text) {
    eng::Array* result = eng::Array::create();
    if (!text) return result;
    eng::Array* nested = eng::Array::create();
    std::string whole(text);
    int previousDepth = 0;

    while (whole.find('}') != std::string::npos) {
        std::size_t start = whole.find('{');
        if (start == std::string::npos) {
            eng::log("%s", kFormalError);
            return result;
        }
        // The innermost group: move to every '{' between the group start and the first '}' after it.
        std::size_t close = whole.find('}', start + 1);
        if (close == std::string::npos) {
            eng::log("%s", kFormalError);
            return result;
        }
        int depth = 0;
        for (;;) {
            std::size_t inner = whole.find('{', start + 1);
            if (inner == std::string::npos || inner > close) break;
            start = inner;
            ++depth;
        }

        eng::Array* pieces = hSplit(whole.substr(start + 1, close - start - 1), ",");
        // {{{1,2},{3,4}}} is read at depths 2, 2, 1 and 0: the first two groups go to `nested`,
        // the group at depth 1 takes both in place of its empty pieces, and the outer group takes
        // that array out of `result` and adds it back.
        if (depth == 0) {
            fillEmptyPieces(pieces, result);
            for (std::size_t i = 0; i < pieces->count(); ++i)
                result->addObject(pieces->objectAtIndex(i));
        } else if (depth < previousDepth) {
            fillEmptyPieces(pieces, nested);
            result->addObject(pieces);
        } else {
            nested->addObject(pieces);
        }

        whole.erase(start, close - start + 1);
        previousDepth = depth;
    }
    if (whole.find('{') != std::string::npos) eng::log("%s", kFormalError);
    return result;
}
