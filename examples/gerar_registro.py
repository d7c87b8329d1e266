#!/usr/bin/env python3
"""Gera examples/entrada/exemplo_registro.txt: registro sintético de célula de
carga de um ensaio estático de motor KNSB de 38 mm (1000 Hz, 5 s).

O gerador é determinístico (gerador congruencial próprio com semente fixa),
de modo que rodá-lo de novo reproduz o mesmo arquivo byte a byte.
Saída: uma amostra por linha, "tempo empuxo", CR LF, Windows-1252 (ASCII)."""
import math
import os

W = 1000            # frequência de aquisição (Hz)
N = 5000            # número de amostras (5 s)
T_IGN = 1.000       # início da ignição (s)
T_SUBIDA = 0.080    # tempo de subida até o patamar inicial (s)
T_PICO = 2.950      # instante do pico de empuxo (s)
T_FIM = 3.250       # início da queima residual (tail-off) (s)
TAU_CAUDA = 0.120   # constante de tempo da queima residual (s)
F_INICIAL = 118.0   # empuxo logo após a subida (N)
F_PICO = 176.0      # empuxo máximo (N)
RUIDO_REP = 0.28    # desvio do ruído em repouso (N)
RUIDO_QUEIMA = 1.6  # desvio do ruído durante a queima (N)


class Lcg:
    """Gerador congruencial de 64 bits (constantes de Knuth/MMIX)."""

    def __init__(self, semente):
        self.s = semente & 0xFFFFFFFFFFFFFFFF

    def uniforme(self):
        self.s = (self.s * 6364136223846793005 + 1442695040888963407) & 0xFFFFFFFFFFFFFFFF
        return ((self.s >> 11) + 0.5) / float(1 << 53)

    def normal(self):
        u1, u2 = self.uniforme(), self.uniforme()
        return math.sqrt(-2.0 * math.log(u1)) * math.cos(2.0 * math.pi * u2)


def empuxo_ideal(t):
    """Curva suave do empuxo (N): subida rápida, queima progressiva, cauda."""
    if t < T_IGN:
        return 0.0
    x = t - T_IGN
    if x < T_SUBIDA:
        # subida em S até o patamar inicial, com pequeno sobrepico de ignição
        s = x / T_SUBIDA
        return F_INICIAL * (3.0 * s * s - 2.0 * s * s * s) * (1.0 + 0.12 * math.sin(math.pi * s))
    if t < T_PICO:
        # queima progressiva: cresce com a área de queima do grão
        s = (t - T_IGN - T_SUBIDA) / (T_PICO - T_IGN - T_SUBIDA)
        return F_INICIAL + (F_PICO - F_INICIAL) * (1.0 - (1.0 - s) ** 1.6)
    if t < T_FIM:
        # fim da queima das faces: o empuxo começa a cair
        s = (t - T_PICO) / (T_FIM - T_PICO)
        return F_PICO * (1.0 - 0.30 * s * s)
    # queima residual (lascas do grão) com decaimento exponencial
    return F_PICO * 0.70 * math.exp(-(t - T_FIM) / TAU_CAUDA)


def main():
    rnd = Lcg(20240917)
    aqui = os.path.dirname(os.path.abspath(__file__))
    destino = os.path.join(aqui, "entrada", "exemplo_registro.txt")
    linhas = []
    for i in range(N):
        t = i / W
        f = empuxo_ideal(t)
        queima = f > 2.0
        desvio = RUIDO_REP + (RUIDO_QUEIMA - RUIDO_REP) * min(1.0, f / 60.0) if queima else RUIDO_REP
        # ruído branco + oscilação estrutural da bancada durante a queima
        f += desvio * rnd.normal()
        if queima:
            f += 0.9 * math.sin(2.0 * math.pi * 47.0 * t)
        texto = "%.5f" % f
        if texto == "-0.00000":
            texto = "0.00000"
        linhas.append("%.6f %s\r\n" % (t, texto))
    with open(destino, "w", encoding="cp1252", newline="") as arq:
        arq.writelines(linhas)


if __name__ == "__main__":
    main()
