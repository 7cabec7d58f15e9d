#!/usr/bin/env python3
"""Writes data/scenes/templates/board.json, the board scene every puzzle is composed into.

The 225 cells are laid out for a 15x15 grid here; composing a puzzle lays them out again for its size.
Run it after changing the look of the board: python3 tools/board-template/make_board_template.py
"""
import json
import os

INK = [0.1, 0.1, 0.12, 1]
WHITE = [1, 1, 1, 1]
ACCENT = [0.13, 0.42, 0.78, 1]
ACCENT_SOFT = [0.89, 0.93, 0.98, 1]
GROUND = [0.97, 0.97, 0.98, 1]
GRID_LINE = [0.15, 0.15, 0.18, 1]
YELLOW = [1.0, 0.92156863, 0.015686275, 1.0]
DIM = [0, 0, 0, 0.5]
GOLD = [0.98, 0.72, 0.05, 1]

# The grid: a whole number of scene units per cell for 5 and 15 cells, so every grid line comes out
# the same width on screen.
GRID_X, GRID_Y, GRID_SIZE = 8, 128, 705


def label(name, rect, text, size=30, colour=INK, align="center", bold=False, **extra):
    o = {"name": name, "rect": rect, "label": {"text": text, "size": size, "colour": colour, "align": align}}
    if bold:
        o["label"]["bold"] = True
    o.update(extra)
    return o


def binding(cls, op, arg=None, target=None):
    b = {"class": cls, "op": op}
    if target:
        b["target"] = target
    if isinstance(arg, int):
        b["int"] = arg
    elif arg is not None:
        b["text"] = arg
    return b


def button(name, rect, text, bindings, size=30, colour=ACCENT, text_colour=WHITE, radius=14, **extra):
    o = {"name": name, "rect": rect, "colour": colour, "image": {"radius": radius},
         "label": {"text": text, "size": size, "colour": text_colour, "bold": True},
         "button": {"bindings": bindings}}
    o.update(extra)
    return o


def panel(name, card_rect, children):
    """A notice over a dimmed screen; hidden until an operation shows it."""
    x, y, w, h = card_rect
    return {"name": name, "active": False, "rect": [0, 0, 720, 1280], "colour": DIM, "image": {"blocks": True},
            "children": [{"name": name + "Carta", "rect": card_rect, "colour": WHITE,
                          "image": {"radius": 28, "blocks": True}, "children": children}]}


def game(op, arg=None):
    return binding("Game", op, arg, target="Board")


def cells():
    objects, fields = [], {}
    size = GRID_SIZE / 15
    for row in range(1, 16):
        for col in range(1, 16):
            pos = f"{col}x{row}"
            x, y = GRID_X + (col - 1) * size + 0.75, GRID_Y + (row - 1) * size + 0.75
            r = [round(x, 2), round(y, 2), round(size - 1.5, 2), round(size - 1.5, 2)]
            objects.append({"name": "B" + pos, "rect": r, "colour": WHITE, "image": {},
                            "button": {"bindings": [game("BottoneGriglia", pos)]},
                            "behaviours": [{"class": "GestoreFrasi", "fields": {"fraseG": ""}},
                                           {"class": "GestoreCaselle", "fields": {"casella": ""}}]})
            objects.append({"name": "C" + pos, "rect": r, "colour": YELLOW, "image": {}, "active": False})
            objects.append({"name": "T" + pos, "rect": r,
                            "label": {"text": "-", "size": 28, "colour": INK, "bold": True},
                            "behaviours": [{"class": "TogliTrattino",
                                            "fields": {"posizione": pos, "casellaDiGioco": False, "game": "Board"}}]})
            objects.append({"name": "N" + pos, "rect": [r[0] + 3, r[1] + 1, size / 2, size * 0.3],
                            "label": {"text": "", "size": 11, "colour": INK, "align": "left"}})
            for p in "CBT":
                fields[p + pos] = p + pos
    return objects, fields


def keyboard():
    keys, rows = [], ["QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"]
    top, height, step, width = 992, 88, 72, 66
    for i, letters in enumerate(rows):
        y = top + i * (height + 7)
        total = len(letters) * step - 6 + (144 if i == 2 else 0)
        x = (720 - total) / 2
        for letter in letters:
            keys.append(button("tasto" + letter, [x, y, width, height], letter, [game("BottoneScelta", letter)],
                               size=36, colour=WHITE, text_colour=INK, radius=10))
            x += step
        if i == 2:
            keys.append(button("tastoCancella", [x, y, 138, height], "←", [game("BottoneScelta", "<-")],
                               size=40, colour=[0.8, 0.83, 0.88, 1], text_colour=INK, radius=10))
    return keys


def shop():
    offers = [("offerta10", "10stelle", "1 Mostra casella", "10 stelle",
               "Vuoi comprare 1 Mostra casella per 10 stelle?"),
              ("offerta25", "25stelle", "3 Mostra casella", "25 stelle",
               "Vuoi comprare 3 Mostra casella per 25 stelle?")]
    children = [
        label("shopTitolo", [0, 150, 720, 80], "Shop", size=56, bold=True),
        label("shopStelleCaption", [60, 260, 400, 50], "Le tue stelle", size=30, align="left"),
        label("Nstelle", [460, 255, 200, 60], "0", size=40, bold=True, align="right"),
        label("shopAiutiCaption", [60, 330, 400, 50], "I tuoi Mostra casella", size=30, align="left"),
        label("NMS", [460, 325, 200, 60], "0", size=40, bold=True, align="right"),
    ]
    y = 440
    for name, offer, what, price, confirm in offers:
        children.append(button(name, [60, y, 600, 150], what + "\n" + price,
                               [binding("Shop", "SetAcquistoSelezionato", offer, target="Shop"),
                                binding("Shop", "ApriConferma", confirm, target="Shop")], size=36, radius=24))
        y += 180
    children.append(button("chiudiShop", [210, 1080, 300, 80], "Chiudi", [game("ChiudiShop")],
                           colour=[0.8, 0.83, 0.88, 1], text_colour=INK))
    children.append({"name": "shopBandaGiu", "rect": [0, 1196, 720, 84], "colour": [0.91, 0.92, 0.94, 1],
                     "image": {}})
    conferma = panel("conferma", [60, 380, 600, 480], [
        label("TestoConfermaText", [100, 410, 520, 130], "", size=32),
        {"name": "bottone1MostraCasella", "rect": [300, 560, 120, 120], "colour": YELLOW, "image": {"radius": 20},
         "label": {"text": "1", "size": 56, "colour": INK, "bold": True}},
        {"name": "bottone3MostraCasella", "rect": [300, 560, 120, 120], "colour": YELLOW, "image": {"radius": 20},
         "label": {"text": "3", "size": 56, "colour": INK, "bold": True}},
        button("confermaSi", [100, 730, 240, 90], "Sì", [binding("Shop", "ConfermaSi", target="Shop")]),
        button("confermaNo", [380, 730, 240, 90], "No", [binding("Shop", "ChiudiConfermaNo", target="Shop")],
               colour=[0.8, 0.83, 0.88, 1], text_colour=INK),
    ])
    no_stelle = panel("avvisoNoStelle", [60, 440, 600, 360], [
        label("noStelleTitolo", [100, 470, 520, 70], "Stelle insufficienti", size=40, bold=True),
        label("noStelleTesto", [100, 550, 520, 110], "Non hai abbastanza stelle per questo acquisto.", size=30),
        button("chiudiNoStelle", [210, 690, 300, 80], "Chiudi", [binding("Shop", "ChiudiNoStelle", target="Shop")]),
    ])
    children += [conferma, no_stelle]
    return {"name": "Shop", "active": False, "rect": [0, 120, 720, 1160], "colour": GROUND,
            "image": {"blocks": True},
            "behaviours": [{"class": "Shop", "fields": {
                "conferma": "conferma", "TestoConfermaText": "TestoConfermaText", "Nstelle": "Nstelle",
                "NMS": "NMS", "avvisoNoStelle": "avvisoNoStelle",
                "bottone1MostraCasella": "bottone1MostraCasella",
                "bottone3MostraCasella": "bottone3MostraCasella"}}],
            "children": children}


def scene():
    cell_objects, cell_fields = cells()
    grey = [0.8, 0.83, 0.88, 1]
    top_band = {"name": "bandaSu", "rect": [0, 0, 720, 120], "colour": WHITE, "image": {}, "children": [
        button("tornaMenu", [16, 30, 150, 60], "‹ Menu", [binding("CaricaScena", "CaricaScenaCS", "Menu")],
               size=28, colour=ACCENT_SOFT, text_colour=ACCENT),
        label("secondiText", [220, 22, 200, 76], "0:0", size=46, bold=True),
        label("mostraCasellaRimanentiText", [430, 20, 150, 50], "0", size=36, bold=True),
        label("mostraCasellaCaption", [430, 70, 150, 30], "Mostra casella", size=18),
        button("apriShop", [596, 30, 108, 60], "Shop", [game("ApriShop")], size=28),
    ]}
    play = {"name": "gameob", "rect": [0, 120, 720, 1160], "children": [
        # A frame a little wider than the grid, so its outer line shows at any window size.
        {"name": "grigliaCornice", "rect": [GRID_X - 2, GRID_Y - 2, GRID_SIZE + 4, GRID_SIZE + 4],
         "colour": GRID_LINE, "image": {"radius": 3}},
        {"name": "griglia", "rect": [GRID_X, GRID_Y, GRID_SIZE, GRID_SIZE], "colour": GRID_LINE, "image": {},
         "children": cell_objects},
        {"name": "fraseSfondo", "rect": [8, 840, 705, 78], "colour": ACCENT_SOFT, "image": {"radius": 14}},
        label("fraseText", [20, 842, 681, 74], "Tocca una casella per vedere la definizione.", size=26),
        button("controlla", [8, 924, 166, 54], "Controlla", [game("GetRisultato"), game("GetRisultatoFinale")],
               size=24),
        button("segnaErrori", [182, 924, 172, 54], "Segna errori", [game("CasellaRossa")], size=22),
        button("mostraCasella", [362, 924, 198, 54], "Mostra casella", [game("ApriConfermaMostraCasella")],
               size=22),
        button("direzione", [568, 924, 145, 54], "↔ ↕", [game("SetOrizzontale")], size=28),
        {"name": "bandaGiu", "rect": [0, 984, 720, 296], "colour": [0.91, 0.92, 0.94, 1], "image": {},
         "children": keyboard()},
    ]}
    panels = [
        panel("avvisoRisultatoFinale", [60, 430, 600, 400], [
            label("erroriTitolo", [100, 460, 520, 70], "Ci sono errori!", size=44, bold=True),
            label("erroriTesto", [100, 540, 520, 140],
                  "Qualche casella è vuota o sbagliata. «Segna errori» le colora di rosso, ma costa 50 secondi.",
                  size=26),
            button("erroriSegna", [100, 710, 250, 90], "Segna errori", [game("CasellaRossa"),
                                                                        game("ChiudiRisultatoFinale")], size=28),
            button("erroriChiudi", [370, 710, 250, 90], "Chiudi", [game("ChiudiRisultatoFinale")],
                   colour=grey, text_colour=INK),
        ]),
        panel("confermaMostraCasella", [60, 430, 600, 400], [
            label("mostraTitolo", [100, 460, 520, 70], "Mostra casella", size=44, bold=True),
            label("mostraTesto", [100, 530, 520, 90], "Vuoi scoprire la lettera della casella selezionata?",
                  size=28),
            label("mostraRimasti", [100, 625, 380, 60], "Mostra casella disponibili:", size=26, align="left"),
            label("numeroMostraCasella", [480, 620, 140, 66], "0", size=40, bold=True, align="right"),
            button("mostraSi", [100, 710, 250, 90], "Sì", [game("ConfermaMostraCasellaSi")]),
            button("mostraNo", [370, 710, 250, 90], "No", [game("ChiudiConfermaMostraCasella")],
                   colour=grey, text_colour=INK),
        ]),
        panel("avvisMostraCasellaEsauriti", [60, 430, 600, 400], [
            label("esauritiTitolo", [100, 460, 520, 70], "Nessun Mostra casella", size=40, bold=True),
            label("esauritiTesto", [100, 540, 520, 140],
                  "Hai usato tutti i tuoi Mostra casella. Puoi averne altri nello shop in cambio di stelle.",
                  size=28),
            button("esauritiShop", [100, 710, 250, 90], "Vai allo shop", [game("ApriShop")], size=28),
            button("esauritiChiudi", [370, 710, 250, 90], "Chiudi", [game("ChiudiAvvisoMostraCasellaEsauriti")],
                   colour=grey, text_colour=INK),
        ]),
        panel("nessunaCasellaSelezionata", [60, 460, 600, 340], [
            label("nessunaTitolo", [100, 490, 520, 70], "Nessuna casella", size=40, bold=True),
            label("nessunaTesto", [100, 570, 520, 100], "Tocca prima la casella che vuoi scoprire.", size=30),
            button("nessunaChiudi", [210, 690, 300, 80], "Chiudi", [game("ChiudiNessunaCasellaSelezionata")]),
        ]),
        panel("vittoria", [60, 330, 600, 620], [
            label("vittoriaTitolo", [100, 360, 520, 80], "Complimenti!", size=52, bold=True),
            label("vittoriaTesto", [100, 440, 520, 60], "Hai completato il cruciverba.", size=30),
            label("stella1", [150, 510, 140, 140], "★", size=120, colour=GOLD, active=False),
            label("stella2", [290, 510, 140, 140], "★", size=120, colour=GOLD, active=False),
            label("stella3", [430, 510, 140, 140], "★", size=120, colour=GOLD, active=False),
            label("X2", [280, 660, 160, 60], "stelle x2", size=34, bold=True, colour=ACCENT, active=False),
            label("X3", [280, 660, 160, 60], "stelle x3", size=34, bold=True, colour=ACCENT, active=False),
            label("vittoriaTempo", [100, 730, 200, 60], "Tempo", size=30, align="left"),
            label("seconditextVittoria", [300, 730, 320, 60], "", size=34, bold=True, align="right"),
            button("vittoriaMenu", [160, 830, 400, 90], "Torna al menu",
                   [binding("CaricaScena", "CaricaScenaCS", "Menu")]),
        ]),
        shop(),
    ]
    board_fields = dict(cell_fields)
    for name in ["secondiText", "mostraCasellaRimanentiText", "gameob", "nessunaCasellaSelezionata",
                 "numeroMostraCasella", "vittoria", "stella1", "stella2", "stella3", "X2", "X3",
                 "seconditextVittoria", "confermaMostraCasella", "avvisMostraCasellaEsauriti", "Shop",
                 "avvisoRisultatoFinale", "fraseText"]:
        board_fields[name] = name
    root = {"name": "Board", "rect": [0, 0, 720, 1280], "colour": GROUND, "image": {},
            "behaviours": [{"class": "Game", "fields": board_fields}, {"class": "CaricaScena"}],
            "children": [top_band, play] + panels}
    return {"version": 1, "scene": "board template", "objects": [root]}


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "..", "data", "scenes", "templates", "board.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(scene(), f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")
    print("wrote", os.path.normpath(out))
