"""The drawing toolkit that every picture of the game is made with.

Shapes are Shapely geometries with y pointing down. All shading is baked into plain paths, because the
game's SVG reader knows no filters, masks or clips.
"""
