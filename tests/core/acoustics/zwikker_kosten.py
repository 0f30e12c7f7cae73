#!/usr/bin/env python3
"""The Zwikker-Kosten wave of a cylinder, worked with the Bessel functions themselves.

Prints, for Keefe's air at 300 K and a few Stokes numbers r_v = a sqrt(omega rho / mu), the
normalised characteristic impedance Z_c / (rho c / S) and propagation constant Gamma / k of

    Z = j omega rho / (S (1 - F(z_v))),  Y = j omega S / (rho c^2) (1 + (gamma - 1) F(z_t)),
    F(z) = 2 I1(z) / (z I0(z)),  z_v = r_v sqrt(j),  z_t = nu r_v sqrt(j).

F depends on z only through w = z^2 / 4 = j r^2 / 4:

    F = [sum w^k / (k! (k+1)!)] / [sum w^k / (k!)^2],

and both power series are summed here in exact rationals (w is j times a rational), so that the
huge, cancelling terms of a large r_v lose nothing; only the final quotient becomes a float.
Standard library only. BoreSectionTest checks the model's wide-tube expansion against these.
"""
import cmath
from fractions import Fraction

GAMMA = Fraction("1.4017")
NU = Fraction("0.8410")  # square root of the Prandtl number
J_POWERS = [(1, 0), (0, 1), (-1, 0), (0, -1)]  # j^k as (real, imaginary)


def boundary_layer_ratio(r_squared):
    """F for z^2 = j * r_squared, r_squared a Fraction."""
    q = r_squared / 4
    s0 = [Fraction(0), Fraction(0)]
    s1 = [Fraction(0), Fraction(0)]
    term0 = Fraction(1)  # q^k / (k!)^2
    term1 = Fraction(1)  # q^k / (k! (k+1)!)
    k = 0
    while True:
        re, im = J_POWERS[k % 4]
        s0[0] += re * term0
        s0[1] += im * term0
        s1[0] += re * term1
        s1[1] += im * term1
        k += 1
        term0 = term0 * q / (k * k)
        term1 = term1 * q / (k * (k + 1))
        if k > 10 and term0 < Fraction(1, 10**40) * (abs(s0[0]) + abs(s0[1])):
            break
    denominator = s0[0] ** 2 + s0[1] ** 2
    real = (s1[0] * s0[0] + s1[1] * s0[1]) / denominator
    imag = (s1[1] * s0[0] - s1[0] * s0[1]) / denominator
    return complex(float(real), float(imag))


def wave(rv):
    r2 = Fraction(rv) ** 2
    fv = boundary_layer_ratio(r2)
    ft = boundary_layer_ratio(NU * NU * r2)
    series = 1j / (1 - fv)  # in units of omega rho / S
    shunt = 1j * (1 + float(GAMMA - 1) * ft)  # in units of omega S / (rho c^2)
    gamma = cmath.sqrt(series * shunt)  # in units of k
    impedance = cmath.sqrt(series / shunt)
    return impedance, gamma


for rv in (12, 30, 100, 300):
    z, g = wave(rv)
    print(f"{{{rv}.0, {{{z.real:.12f}, {z.imag:.12f}}}, {{{g.real:.12f}, {g.imag:.12f}}}}},")
