"""Writing drawn into pictures: text whose marks (★, ●, a lone 月 …) are drawn as the puzzles'
pictures, kept inside its picture. The pictures, the close-ups and the found items all write
through here, so one rule decides what a mark is and what must read."""
from errors import SourceError
from pixels import font
import symbols


# Signs that stand for a mark wherever they appear in a text; a mark kanji only when it stands
# alone, since inside a word it is just writing.
SIGNS = "★☆●○■▲♪♥"
MARK_KANJI = "日月星花鳥雲紋鐘"
TEXT_COLOURS = ("ink", "white", "black", "grey", "slate", "paper")


def write(c, x, y, text, size, colour, where, centred=False, decoration=False):
    """Text from its top-left corner (or centred on x), with the marks in it drawn as pictures.
    Decoration is text nobody needs to read (a word on a book spine); the rest must read."""
    marks = [ch in SIGNS or (ch in MARK_KANJI and text.strip() == ch) for ch in text]
    runs, start = [], 0
    for i in range(1, len(text) + 1):
        if i == len(text) or marks[i] != marks[start] or marks[i]:
            runs.append((marks[start], text[start:i]))
            start = i
    widths = [size if mark else int(c.d.textlength(piece, font=font(size))) for mark, piece in runs]
    left = x - sum(widths) // 2 if centred else x
    inside(c, (left, y, left + sum(widths), y + size), text, where)
    fill = None if colour in TEXT_COLOURS else colour
    for (mark, piece), width in zip(runs, widths):
        if mark:
            symbols.draw(c, piece, left + 1, y, size - 2, fill)
        else:
            c.text(left, y, piece, size, colour, decoration=decoration)
        left += width


def inside(c, box, text, where):
    """Text must stay on its picture: a line that runs off the edge loses characters unseen."""
    left, top, right, bottom = box
    if left < 0 or top < 0 or right > c.w or bottom > c.h:
        raise SourceError(f"{where}: '{text}' runs off the {c.w}x{c.h} picture "
                          f"(it spans x {left}..{right}, y {top}..{bottom})")
