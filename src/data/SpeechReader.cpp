#include "data/SpeechReader.h"

namespace ptable {

namespace {

constexpr bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

constexpr bool IsMinus(char16_t c) {
    return c == u'-' || c == u'\u2212';
}

void TrimEnd(std::u16string& text) {
    while (!text.empty() && text.back() == u' ')
        text.pop_back();
}

} // namespace

bool SpeechReader::StartsNumber() const {
    if (IsDigit(At(at_)))
        return true;
    const bool afterBlank = at_ == 0 || At(at_ - 1) == u' ' || At(at_ - 1) == u'(' || At(at_ - 1) == u'\t';
    return IsMinus(At(at_)) && IsDigit(At(at_ + 1)) && afterBlank;
}

std::size_t SpeechReader::RangeNumberAt() const {
    std::size_t i = at_;
    while (At(i) == u' ')
        ++i;
    std::size_t next = 0;
    if (IsMinus(At(i)) || At(i) == u'–' || At(i) == u'—' || At(i) == u'…')
        next = i + 1;
    else if (text_.substr(i, 3) == u"...")
        next = i + 3;
    else
        return 0;
    while (At(next) == u' ')
        ++next;
    return IsDigit(At(next)) || (IsMinus(At(next)) && IsDigit(At(next + 1))) ? next : 0;
}

void SpeechReader::Pause() {
    TrimEnd(spoken_);
    if (!spoken_.empty() && spoken_.back() != u',' && spoken_.back() != u'.')
        spoken_ += u',';
    spoken_ += u' ';
}

void SpeechReader::Word(std::u16string_view word) {
    if (!spoken_.empty() && spoken_.back() != u' ')
        spoken_ += u' ';
    spoken_ += word;
    if (IsLetter(At(at_)) || IsDigit(At(at_)))
        spoken_ += u' ';
}

void SpeechReader::WordBefore(std::u16string_view word) {
    Word(word);
    spoken_ += u' ';
}

void SpeechReader::Mark(const MarkWords& words) {
    const char16_t c = text_[at_++];
    switch (c) {
    case u'–':
        if (words.dashJoinsNames && at_ >= 2 && IsLetter(At(at_ - 2)) && IsLetter(At(at_))) {
            spoken_ += u' ';
            return;
        }
        Pause();
        return;
    case u':':
    case u';':
    case u'(':
    case u')':
    case u'—':
    case u'\t':
    case u'…':
        Pause();
        return;
    case u'/':
        WordBefore(words.slash);
        return;
    case u'-':
    case u'\u2212':
        // A hyphen in a word is read as a blank, which a voice does not name; a dash between
        // blanks is a pause.
        if (At(at_) == u' ')
            Pause();
        else
            spoken_ += u' ';
        return;
    case u'>':
        WordBefore(words.greater);
        return;
    case u'<':
        WordBefore(words.less);
        return;
    case u'%':
        Word(words.percent);
        return;
    case u'°':
        if (At(at_) == u'C') {
            ++at_;
            Word(words.degreesCelsius);
        } else {
            Word(words.degrees);
        }
        return;
    case u'.':
        if (text_.substr(at_ - 1, 3) == u"...") {
            at_ += 2;
            Pause();
            return;
        }
        spoken_ += c;
        return;
    case u'=':
    case u'·':
    case u'³':
    case u'²':
    case u'"':
    case u'«':
    case u'»':
    case u'*':
    case u'[': // the noble-gas core of a configuration, "[Kr] 4d5 5s2"
    case u']':
        spoken_ += u' ';
        return;
    case u'+':
        WordBefore(words.plus);
        return;
    case u' ':
        // The orbitals' columns are set apart by runs of blanks.
        if (At(at_) == u' ' && At(at_ + 1) == u' ')
            Pause();
        else
            spoken_ += c;
        return;
    default:
        spoken_ += c;
    }
}

std::u16string SpeechReader::Tidy(std::u16string_view text, bool pointEndsSentence) {
    std::u16string tidy;
    for (char16_t c : text) {
        if (c == u' ' && (tidy.empty() || tidy.back() == u' '))
            continue;
        if (c == u',' || c == u'.') {
            TrimEnd(tidy);
            if (pointEndsSentence && c == u'.' && !tidy.empty() && tidy.back() == u',')
                tidy.pop_back();
            if (tidy.empty() || tidy.back() == u',' || tidy.back() == u'.')
                continue;
        }
        tidy += c;
    }
    TrimEnd(tidy);
    while (!tidy.empty() && tidy.back() == u',')
        tidy.pop_back();
    return tidy;
}

} // namespace ptable
