#!/usr/bin/env python3
"""Draws the palette bitmaps: 24 x 24, 16 colours, the bottom-left pixel's colour transparent.

The set speaks one language: a day landscape is a picture, one at sunset is a PNG, a title bar is
a form, a navy frame on silver is a windowed control, and an orange triangle plays an animation.
"""

import struct
from pathlib import Path

COLORS = (0xFF00FF, 0x1E293B, 0xFFFFFF, 0xD8DEE8, 0x9AA6B8, 0x5B6880, 0x2563C9, 0x8FD0FA,
          0x1F7A45, 0x5BBF5F, 0xFFD84A, 0xF58220, 0xD6403A, 0x5B2F91, 0xA56BD0, 0xFFB98F)
(CLEAR, NAVY, WHITE, SILVER, GRAY, SLATE, BLUE, SKY,
 FOREST, GREEN, YELLOW, ORANGE, RED, PLUM, LILAC, PEACH) = range(16)
SIZE = 24

# Sky, sun, far hill, near hill.
DAY = (SKY, YELLOW, GREEN, FOREST)
SUNSET = (PEACH, RED, LILAC, PLUM)

CAPITAL_A = "...###... ...###... ..##.##.. ..##.##.. .##...##. .#######. .#######. ##.....## ##.....##"
SMALL_B = "##..... ##..... ##..... ######. ####### ##...## ##...## ####### ######."
OK = ".###..#..# #...#.#.#. #...#.##.. #...#.#.#. .###..#..#"
PNG = "###.#..#..### #.#.##.#.#... ###.#.##.#.## #...#..#.#..# #...#..#..###"
POINTER = "#..... ##.... #o#... #oo#.. #ooo#. #oooo# #oo### ##o#.. ..##.."
PLAY = "##...... #o##.... #ooo##.. #ooooo#. #oooooo# #ooooo#. #ooo##.. #o##.... ##......"
SPARK = "...#... ...#... ..#o#.. ##ooo## ..#o#.. ...#... ...#..."
LEFT = "..# .## ### .## ..#"
RIGHT = "#.. ##. ### ##. #.."


class Icon:
    def __init__(self):
        self.rows = [[CLEAR] * SIZE for _ in range(SIZE)]

    def fill(self, x, y, width, height, color):
        for row in self.rows[y:y + height]:
            row[x:x + width] = [color] * width

    def box(self, x, y, width, height, color, edge=NAVY):
        self.fill(x, y, width, height, edge)
        self.fill(x + 1, y + 1, width - 2, height - 2, color)

    def rounded(self, x, y, width, height, color, edge=NAVY):
        self.fill(x + 1, y, width - 2, height, edge)
        self.fill(x, y + 1, width, height - 2, edge)
        self.fill(x + 1, y + 1, width - 2, height - 2, color)

    def stamp(self, x, y, art, color, inner=WHITE, zoom=1):
        """Draws rows parted by spaces: '#' in `color`, 'o' in `inner`."""
        for row, marks in enumerate(art.split()):
            for column, mark in enumerate(marks):
                if mark != ".":
                    self.fill(x + column * zoom, y + row * zoom, zoom, zoom,
                              color if mark == "#" else inner)

    def picture(self, x, y, width, height, scene):
        sky, sun, far, near = scene
        self.box(x, y, width, height, sky)
        disc = ".##. #### #### .##." if height > 13 else "## ##"
        self.stamp(x + width - 3 - disc.index(" "), y + 2, disc, sun)
        for color, peak, top in ((far, width * 3 // 4, height * 3 // 5),
                                 (near, width // 3, height * 2 // 5)):
            for column in range(1, width - 1):
                slope = top + abs(column - peak)
                self.fill(x + column, y + slope, 1, max(0, height - 1 - slope), color)

    def stack(self, scene):
        self.box(7, 2, 16, 13, SILVER)
        self.box(4, 5, 16, 13, WHITE)
        self.picture(1, 8, 16, 14, scene)

    def button(self, face, shade):
        self.rounded(1, 5, 22, 13, face)
        self.fill(2, 15, 20, 2, shade)

    def panel(self):
        self.box(1, 2, 22, 20, GRAY)
        self.fill(2, 3, 19, 17, WHITE)
        self.fill(3, 4, 18, 16, SILVER)

    def word(self, x, y, color):
        self.stamp(x, y, CAPITAL_A, color)
        self.stamp(x + 11, y, SMALL_B, color)

    def to_bmp(self):
        assert self.rows[-1][0] == CLEAR
        bits = bytes(row[x] << 4 | row[x + 1]
                     for row in reversed(self.rows) for x in range(0, SIZE, 2))
        header = struct.pack("<3i2H6i16I", 40, SIZE, SIZE, 1, 4, 0, len(bits), 0, 0, 16, 0, *COLORS)
        offset = 14 + len(header)
        return struct.pack("<2s3I", b"BM", offset + len(bits), 0, offset) + header + bits


def animation_list(icon):
    icon.box(1, 2, 19, 19, SLATE)
    for y in range(3, 19, 3):
        icon.fill(2, y, 2, 2, WHITE)
        icon.fill(17, y, 2, 2, WHITE)
    icon.picture(4, 2, 13, 10, DAY)
    icon.picture(4, 11, 13, 10, SUNSET)
    icon.stamp(15, 14, PLAY, NAVY, ORANGE)


def animation_form(icon):
    icon.box(1, 2, 22, 20, WHITE)
    icon.fill(2, 3, 20, 4, BLUE)
    icon.fill(19, 4, 2, 2, WHITE)
    for x, y in ((5, 11), (3, 14), (5, 17)):
        icon.fill(x, y, 10 - x, 1, GRAY)
    icon.stamp(12, 10, PLAY, NAVY, ORANGE)


def layered_splash_form(icon):
    icon.rounded(4, 7, 19, 15, GRAY, GRAY)
    icon.rounded(1, 3, 20, 16, PLUM)
    icon.stamp(4, 5, SPARK, YELLOW)
    icon.stamp(14, 6, ".#. ### .#.", WHITE)
    icon.fill(4, 14, 14, 2, LILAC)
    icon.fill(4, 14, 9, 2, WHITE)


def image_list(icon):
    icon.stack(DAY)


def image(icon):
    icon.picture(1, 3, 22, 18, DAY)


def x_button(icon):
    icon.button(SKY, BLUE)
    icon.stamp(6, 8, OK, NAVY)
    icon.stamp(17, 14, POINTER, NAVY)


def button_label(icon):
    icon.word(2, 3, BLUE)
    icon.fill(2, 14, 18, 1, BLUE)
    icon.stamp(15, 14, POINTER, NAVY)


def x_label(icon):
    icon.stamp(4, 4, CAPITAL_A, GRAY, zoom=2)
    icon.stamp(2, 2, CAPITAL_A, NAVY, zoom=2)


def reflect_label(icon):
    icon.word(3, 2, NAVY)
    for x, letter in ((3, CAPITAL_A), (14, SMALL_B)):
        for y, marks in enumerate(reversed(letter.split())):
            icon.stamp(x, 14 + y, marks, BLUE if y < 2 else SKY)
    icon.fill(1, 12, 22, 1, GRAY)


def png_image_list(icon):
    icon.stack(SUNSET)


def png_x_button(icon):
    icon.button(PEACH, LILAC)
    icon.stamp(5, 8, PNG, PLUM)
    icon.stamp(17, 14, POINTER, NAVY)


def png_image_storage(icon):
    icon.picture(4, 1, 16, 13, SUNSET)
    icon.box(1, 12, 22, 10, YELLOW)
    icon.stamp(5, 14, PNG, PLUM)
    icon.fill(2, 20, 20, 1, ORANGE)


def png_image_view(icon):
    icon.picture(2, 1, 20, 15, SUNSET)
    for y, inset, color in ((17, 0, PLUM), (19, 2, LILAC), (21, 5, LILAC)):
        icon.fill(2 + inset, y, 20 - 2 * inset, 1, color)


def panel(icon):
    icon.panel()
    icon.stamp(12, 10, PLAY, NAVY, ORANGE)


def note_book(icon):
    icon.box(4, 1, 17, 21, WHITE)
    icon.fill(5, 2, 3, 19, BLUE)
    for y, color in ((3, RED), (9, YELLOW), (15, GREEN)):
        icon.box(20, y, 4, 5, color)
    for y in range(5, 19, 4):
        icon.fill(2, y, 5, 1, NAVY)
        icon.fill(10, y, 8, 1, GRAY)


def tool_bar_ex(icon):
    icon.box(0, 6, 24, 12, SLATE)
    icon.rounded(8, 7, 8, 10, YELLOW, YELLOW)
    for x, color in ((2, SKY), (10, RED), (18, GREEN)):
        icon.fill(x, 9, 4, 4, color)
        icon.fill(x, 14, 4, 1, color)


def png_image_panel(icon):
    icon.panel()
    icon.picture(4, 6, 16, 12, SUNSET)


def page_viewer(icon):
    icon.box(5, 2, 14, 16, WHITE)
    icon.fill(7, 4, 10, 5, SKY)
    for y in (11, 14):
        icon.fill(7, y, 10, 1, GRAY)
    icon.stamp(1, 8, LEFT, BLUE)
    icon.stamp(20, 8, RIGHT, BLUE)
    for x, color in ((7, SLATE), (11, ORANGE), (15, SLATE)):
        icon.fill(x, 20, 2, 2, color)


for draw in (animation_list, animation_form, layered_splash_form, image_list, image, x_button,
             button_label, x_label, reflect_label, png_image_list, png_x_button, png_image_storage,
             png_image_view, panel, note_book, tool_bar_ex, png_image_panel, page_viewer):
    drawn = Icon()
    draw(drawn)
    Path(__file__).with_name(draw.__name__ + ".bmp").write_bytes(drawn.to_bmp())
