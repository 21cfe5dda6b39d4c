/*
 * Breaks text runs into lines and places them, in two steps. Build first has Split cut the runs
 * into pieces that stay whole, then feeds them one by one to a LineBuilder, closing a line at a
 * "\n" or where the next piece would pass the wrap width. The result starts at x = 0, top = 0 and
 * holds no alignment. Align then shifts it into a rect, so it needs a layout fresh from Build.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string>

#include "engine/ui/ITextMeasurer.h"

namespace Engine {

namespace {

// A unit that is never split across lines: a word with the spaces after it, or a sprite.
struct Piece {
    TextRun::Kind kind = TextRun::Kind::Text;
    std::string word;    // without the trailing spaces
    std::string spaces;  // the spaces after it
    int spriteIndex = -1;
    bool breakAfter = false;  // a "\n" follows
};

// Cuts each run at spaces and newlines. "a  b\nc" gives "a" with two spaces, "b" with breakAfter
// set, and "c". Leading spaces become a piece with an empty word.
std::vector<Piece> Split(const std::vector<TextRun>& runs) {
    std::vector<Piece> pieces;
    for (const TextRun& run : runs) {
        if (run.kind == TextRun::Kind::Sprite) {
            pieces.push_back({TextRun::Kind::Sprite, {}, {}, run.spriteIndex, false});
            continue;
        }
        Piece current;
        bool inSpaces = false;
        const auto push = [&] {
            // A bare "\n" still makes a piece because of breakAfter, so "\n\n" keeps both of its
            // empty lines. With nothing gathered, as after a final "\n", no piece is added.
            if (!current.word.empty() || !current.spaces.empty() || current.breakAfter) {
                pieces.push_back(std::move(current));
            }
            // The piece was moved from, so it is reset before the next character is gathered.
            current = Piece{};
            inSpaces = false;
        };
        for (const char c : run.text) {
            if (c == '\n') {
                current.breakAfter = true;
                push();
            } else if (c == ' ') {
                current.spaces.push_back(c);
                inSpaces = true;
            } else {
                // The first character after a space starts a new piece; the spaces stay with the
                // word before them.
                if (inSpaces) push();
                current.word.push_back(c);
            }
        }
        push();
    }
    return pieces;
}

// Gathers the runs of one line at a time. The x and width of a run stay 0 until Finish measures
// it, since AddText may still lengthen it.
class LineBuilder {
public:
    LineBuilder(float fontSize, const ITextMeasurer& measurer)
        : _fontSize(fontSize), _measurer(measurer) {}

    float PieceWidth(const Piece& p) const {
        return p.kind == TextRun::Kind::Sprite ? _measurer.SpriteAdvance(_fontSize)
                                               : _measurer.Advance(p.word, _fontSize);
    }
    // The piece without its trailing spaces.
    void Add(const Piece& p) {
        if (p.kind == TextRun::Kind::Sprite) {
            _line.push_back({{TextRun::Kind::Sprite, {}, p.spriteIndex}, 0.0f, 0.0f});
        } else {
            AddText(p.word);
        }
    }

    void AddText(const std::string& text) {
        if (text.empty()) return;
        // Neighbouring text joins into one run, so a line without sprites ends up as a single run.
        if (!_line.empty() && _line.back().run.kind == TextRun::Kind::Text) {
            _line.back().run.text += text;
        } else {
            _line.push_back({{TextRun::Kind::Text, text, -1}, 0.0f, 0.0f});
        }
    }

    void Finish(std::vector<TextLine>& lines) {
        TextLine line;
        // The height comes from the font and not from the runs, so an empty line still takes up a
        // full line.
        line.height = _measurer.LineHeight(_fontSize);
        float x = 0.0f;
        for (PlacedRun& r : _line) {
            r.x = x;
            r.width = r.run.kind == TextRun::Kind::Sprite
                          ? _measurer.SpriteAdvance(_fontSize)
                          : _measurer.Advance(r.run.text, _fontSize);
            x += r.width;
        }
        line.width = x;
        line.runs = std::move(_line);
        // Leaves the builder empty and ready for the next line after the move.
        _line.clear();
        lines.push_back(std::move(line));
    }

private:
    float _fontSize;
    const ITextMeasurer& _measurer;
    std::vector<PlacedRun> _line;
};

}  // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, float fontSize,
                             const ITextMeasurer& measurer, float wrapWidth) {
    TextLayout layout;
    layout.fontSize = fontSize;
    const std::vector<Piece> pieces = Split(runs);
    LineBuilder builder(fontSize, measurer);
    bool lineOpen = false;
    float lineWidth = 0.0f;     // up to the end of the last word, its spaces excluded
    std::string pendingSpaces;  // spaces after the last word, kept unless the line wraps there
    const auto finish = [&] {
        builder.Finish(layout.lines);
        lineOpen = false;
        lineWidth = 0.0f;
        pendingSpaces.clear();
    };
    for (const Piece& p : pieces) {
        const float width = builder.PieceWidth(p);
        const float spaces = measurer.Advance(pendingSpaces, fontSize);
        // Needs lineOpen, so the first piece of a line is placed however wide it is. With 10 units
        // per character and a wrap width of 50, "ab cd ef" puts "cd" at 20 + 10 + 20 = 50, which
        // fits, but "ef" would reach 80 and wraps. The space before "ef" goes when finish clears
        // pendingSpaces.
        if (wrapWidth > 0.0f && lineOpen && lineWidth + spaces + width > wrapWidth) {
            finish();
        } else {
            builder.AddText(pendingSpaces);
            lineWidth += spaces;
        }
        builder.Add(p);
        lineOpen = true;
        lineWidth += width;
        pendingSpaces = p.spaces;
        if (p.breakAfter) finish();
    }
    if (lineOpen) {
        builder.AddText(pendingSpaces);
        finish();
    } else if (!pieces.empty() && pieces.back().breakAfter) {
        finish();  // a text ending in "\n" ends with an empty line
    }
    float top = 0.0f;
    for (TextLine& line : layout.lines) {
        line.top = top;
        top -= line.height;
        layout.size.x = std::max(layout.size.x, line.width);
        layout.size.y += line.height;
    }
    return layout;
}

void TextLayout::Align(const Rect& rect, TextAnchor anchor) {
    // The block is placed vertically as a whole, while each line is placed horizontally by its own
    // width. A block 40 high in a rect 100 high, anchored in the middle, starts 30 below the top
    // edge. If the block is taller than the rect, the difference is negative and a middle anchor
    // overflows equally above and below.
    const float blockTop = rect.YMax() - (rect.size.y - size.y) * VerticalFractionFromTop(anchor);
    float top = blockTop;
    for (TextLine& line : lines) {
        const float left = rect.XMin() + (rect.size.x - line.width) * HorizontalFraction(anchor);
        // This adds to the x from Build, whereas top is assigned anew, so a second Align would
        // shift the runs again.
        for (PlacedRun& r : line.runs) r.x += left;
        line.top = top;
        top -= line.height;
    }
}

}  // namespace Engine
