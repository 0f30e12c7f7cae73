// The 2×2 matrix that carries acoustic pressure and volume flow across one piece of the air
// column: [p_in, U_in] = M · [p_out, U_out], with e^{jωt} time dependence.
#pragma once

#include <complex>

namespace sorvel::acoustics {

using Complex = std::complex<double>;

// a / b without the library's guard against infinite and NaN parts, which costs more than the
// rest of an impedance evaluation; every impedance here is finite and far from overflow
// (|b|² stays below 1e30), and a zero or non-finite b still gives a non-finite result, which
// the searches above treat as no note.
inline Complex Quotient(Complex a, Complex b) {
  return a * std::conj(b) / std::norm(b);
}

struct TransferMatrix {
  Complex a{1.0}, b{0.0}, c{0.0}, d{1.0};

  // A passive, reciprocal piece of tube has a unit determinant, with or without losses.
  Complex Determinant() const { return a * d - b * c; }

  // The impedance seen at the piece's input when its output is loaded by `load`.
  Complex InputImpedance(Complex load) const { return Quotient(a * load + b, c * load + d); }
};

inline TransferMatrix operator*(const TransferMatrix& m, const TransferMatrix& n) {
  return {m.a * n.a + m.b * n.c, m.a * n.b + m.b * n.d, m.c * n.a + m.d * n.c,
          m.c * n.b + m.d * n.d};
}

}  // namespace sorvel::acoustics
