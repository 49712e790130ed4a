"""Makes the scene's font and pictures.

usage: make_assets.py TYPEFACE_FOLDER OUTPUT_FOLDER

The font is triangulated from Open Sans, copyright 2010-2011 Google Corporation, which is licensed under the
Apache License, Version 2.0. To use another TrueType typeface, pass its three files to write_font.
"""

import struct
import sys
from pathlib import Path

import mapbox_earcut
import numpy as np
from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont
from PIL import Image, ImageDraw

BASELINE = 0.85  # Below the pen, in glyph units.
ADVANCE_SCALE = 0.75  # Vorel moves the pen by this much of the stored advance.
CURVE_STEPS = 4


class PolygonPen(BasePen):
    """Flattens a TrueType outline into closed polygons."""

    def __init__(self, glyphs):
        super().__init__(glyphs)
        self.polygons = []

    def _moveTo(self, point):
        self.polygons.append([point])

    def _lineTo(self, point):
        self.polygons[-1].append(point)

    def _qCurveToOne(self, control, end):
        a, b, c = np.array([self._getCurrentPoint(), control, end])
        for t in np.linspace(0, 1, CURVE_STEPS + 1)[1:]:
            self._lineTo((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t**2 * c)


def is_hole(polygon):
    x, y = polygon.T
    return np.dot(x, np.roll(y, -1)) > np.dot(y, np.roll(x, -1))


def triangulate(polygons):
    triangles = [np.empty((0, 2))]
    for outer in (p for p in polygons if not is_hole(p)):
        low, high = outer.min(axis=0), outer.max(axis=0)
        rings = [outer] + [p for p in polygons if is_hole(p) and ((p >= low) & (p <= high)).all()]
        points = np.concatenate(rings)
        ring_ends = np.cumsum([len(ring) for ring in rings])
        triangles.append(points[mapbox_earcut.triangulate_float64(points, ring_ends)])
    return np.concatenate(triangles)


def write_font(path, regular, bold, italic):
    data = b"VFNT"
    for tag, file in ((b"[Re]", regular), (b"[Bo]", bold), (b"[It]", italic)):
        font = TTFont(file)
        glyphs, names, em = font.getGlyphSet(), font.getBestCmap(), font["head"].unitsPerEm
        data += tag + struct.pack("<4If", 0, 0, 0, 0, 0)
        for code in range(ord(" "), ord("}") + 1):
            glyph, pen = glyphs[names[code]], PolygonPen(glyphs)
            glyph.draw(pen)
            points = triangulate([np.array(p, float) for p in pen.polygons]) / (em, -em) + (0, BASELINE)
            data += struct.pack("<BfI", code, glyph.width / em / ADVANCE_SCALE, len(points))
            data += points.astype("<f4").tobytes()
    path.write_bytes(data)


def write_dusk(path, width=2048, height=800):
    x, y = np.meshgrid(np.linspace(0, 1, width), np.linspace(0, 1, height))
    sky = np.array([(16, 18, 56), (62, 44, 112), (178, 78, 128), (252, 146, 104), (255, 208, 132)])
    picture = np.dstack([np.interp(y, (0, 0.32, 0.6, 0.82, 1), channel) for channel in sky.T])
    random = np.random.default_rng(3)
    for level, color in ((0.8, (172, 86, 124)), (0.88, (104, 56, 112)), (0.96, (48, 32, 78))):
        ridge = sum(np.sin(x[0] * 7 * 1.9**i + random.uniform(0, 7)) / 2.1**i for i in range(7))
        picture[y > level + 0.045 * ridge] = color
    dusk = Image.fromarray(picture.astype(np.uint8))
    dusk.resize((width // 2, height // 2), Image.LANCZOS).save(path, quality=95)


def write_balloon(path, width=600, height=840):
    x, y = np.meshgrid(np.linspace(-1.02, 1.02, width), np.linspace(-1.02, 1.84, height))
    dome = np.sqrt(np.clip(1 - y**2, 1e-6, 1))
    taper = 0.866 - 0.577 * (y - 0.5) - 0.5 * (y - 0.5) ** 2
    half_width = np.where(y < 0.5, dome, taper)
    across = x / np.maximum(half_width, 1e-3)
    gore = np.floor(np.arcsin(np.clip(across, -1, 1)) * 2.6 + 0.5).astype(int)
    colors = np.array([(255, 240, 214), (240, 84, 84), (255, 190, 70), (44, 170, 180)])[abs(gore) % 4]
    light = np.clip(1.05 - 0.2 * ((x + 0.4) ** 2 + (y + 0.3) ** 2), 0.45, 1)
    alpha = 255 * ((abs(across) < 1) & (y > -1) & (y < 1.2))
    balloon = Image.fromarray(np.dstack([colors * light[..., None], alpha]).astype(np.uint8))
    draw = ImageDraw.Draw(balloon)
    for side in (-1, 1):
        draw.line((300 + 60 * side, 650, 300 + 44 * side, 750), (60, 40, 50), 6)
    draw.rounded_rectangle((246, 745, 354, 830), 16, (130, 82, 52))
    balloon.resize((width // 4, height // 4), Image.LANCZOS).save(path)


if __name__ == "__main__":
    typefaces, output = map(Path, sys.argv[1:])
    output.mkdir(parents=True, exist_ok=True)
    styles = [typefaces / f"OpenSans-{style}.ttf" for style in ("Regular", "Bold", "Italic")]
    write_font(output / "sans.vfnt", *styles)
    write_dusk(output / "dusk.jpg")
    write_balloon(output / "balloon.png")
