"""The two link cursors: a hand pointing up with its index finger, and the
same hand with short rays around the fingertip while the button is held.
'#' is black, '.' white, a blank is transparent. The hot spot is the
fingertip."""

HOT_SPOT = (5, 4)

HAND = [
    "",
    "",
    "",
    "",
    "    ###",
    "   #...#",
    "   #...#",
    "   #...#",
    "   #...#",
    "   #...#",
    "   #...####",
    "   #...#...####",
    "   #...#...#...###",
    "   #...#...#...#..#",
    "####...#...#...#..#",
    "#......#...#...#..#",
    "#.................#",
    "#.................#",
    " #................#",
    "  #...............#",
    "   #..............#",
    "    #.............#",
    "    #............#",
    "     #...........#",
    "     #..........#",
    "      #.........#",
    "      #.........#",
    "      ###########",
    "",
    "",
    "",
    "",
]

# Pixels around the fingertip that flash while the button is held.
RAYS = [(5, 0), (5, 1), (1, 1), (2, 2), (9, 1), (8, 2), (0, 5), (1, 5), (9, 5), (10, 5)]


def Padded(art):
    return [row.ljust(32) for row in art]


def Hand():
    return Padded(HAND)


def ClickingHand():
    art = [list(row) for row in Padded(HAND)]
    for x, y in RAYS:
        assert art[y][x] == " ", "a ray must not touch the hand"
        art[y][x] = "#"
    return ["".join(row) for row in art]
