// The web page's charts: built with uPlot from the page's own data (the
// JSON in #dados-graficos, written by the program). Each chart: zoom by
// dragging, back by a double click, the values under the cursor in the
// legend, a click on a legend entry switches its series on and off. A chart
// of quantities shows one at a time, picked from its selector. Nothing is
// read from anywhere else.
(function () {
  'use strict';
  var charts = JSON.parse(document.getElementById('dados-graficos').textContent);

  // Told apart in grey too: dark and light, solid, dashed and dotted.
  var looks = {
    linha: {stroke: '#1f3b73', width: 2.25},
    tracejada: {stroke: '#d9731a', width: 2, dash: [9, 5]},
    pontilhada: {stroke: '#8c1c13', width: 2.5, dash: [2, 4]},
    pontos: {stroke: '#1f3b73', width: 0, fill: '#1f3b73'},
    pontos_vazados: {stroke: '#9a9a9a', width: 0, fill: '#ffffff'}
  };
  var second = {stroke: '#d9731a', width: 2, dash: [9, 5]};
  // The "ciclo" series, in turn: the twelve looks of the campaign's overlay
  // charts (six dash patterns, each thick and thin, over twelve colours).
  var cycle = [
    {stroke: '#000000', width: 2.5}, {stroke: '#D55E00', width: 2.5, dash: [14, 6]},
    {stroke: '#0072B2', width: 3, dash: [3, 5]}, {stroke: '#009E73', width: 2.5, dash: [14, 5, 3, 5]},
    {stroke: '#CC79A7', width: 2.5, dash: [28, 8]}, {stroke: '#E69F00', width: 2.5, dash: [8, 4, 3, 4, 3, 4]},
    {stroke: '#56B4E9', width: 1.5}, {stroke: '#7F3C00', width: 1.5, dash: [14, 6]},
    {stroke: '#555555', width: 1.8, dash: [3, 5]}, {stroke: '#004D33', width: 1.5, dash: [14, 5, 3, 5]},
    {stroke: '#8A2B70', width: 1.5, dash: [28, 8]}, {stroke: '#0040A0', width: 1.5, dash: [8, 4, 3, 4, 3, 4]}
  ];

  // A number as the page's tables show it: plain decimal notation with a
  // decimal comma, 4 significant digits (all of its integer digits kept, and a
  // short exact decimal as it is: 0,0078), "-" for no value.
  function number(v) {
    if (v == null || isNaN(v)) return '-';
    if (!isFinite(v)) return v > 0 ? '\u221e' : '-\u221e';
    if (v === 0) return '0';
    var digits = 4;
    var exponent = function (text) { return Number(text.slice(text.indexOf('e') + 1)); };
    var decimals = digits - 1 - exponent(v.toExponential(digits - 1));
    var exact = v.toExponential();
    var count = exact.slice(0, exact.indexOf('e')).replace(/[^0-9]/g, '').length;
    if (count <= digits) decimals = count - 1 - exponent(exact);
    decimals = Math.min(100, Math.max(0, decimals));
    var text = Math.abs(v) < 1e21 ? v.toFixed(decimals) : BigInt(Math.round(v)).toString();
    return text.replace('.', ',');
  }

  // An axis' tick: nothing where the scale leaves it unlabelled; a tick is a
  // round number, shown without the noise of its sum (0,3, not 0,3000).
  function tick(u, vals) {
    return vals.map(function (v) { return v == null ? '' : number(Number(v.toPrecision(10))); });
  }

  function label(s) {
    return s.unidade ? s.nome + ' (' + s.unidade + ')' : s.nome;
  }

  // The shaded stretches and the marked instants, drawn under the curves.
  function marksPlugin(g) {
    return {
      hooks: {
        drawClear: [function (u) {
          var ctx = u.ctx, top = u.bbox.top, h = u.bbox.height;
          ctx.save();
          ctx.fillStyle = 'rgba(120, 120, 120, 0.16)';
          g.faixas.forEach(function (f) {
            var a = u.valToPos(f.de, 'x', true), b = u.valToPos(f.ate, 'x', true);
            var l = Math.max(Math.min(a, b), u.bbox.left);
            var r = Math.min(Math.max(a, b), u.bbox.left + u.bbox.width);
            if (r > l) ctx.fillRect(l, top, r - l, h);
          });
          ctx.restore();
        }],
        draw: [function (u) {
          var ctx = u.ctx, top = u.bbox.top, h = u.bbox.height;
          var px = window.devicePixelRatio || 1;
          ctx.save();
          ctx.strokeStyle = '#000';
          ctx.fillStyle = '#000';
          ctx.lineWidth = 1.5 * px;
          ctx.setLineDash([3 * px, 3 * px]);
          ctx.font = (12 * px) + 'px sans-serif';
          ctx.textAlign = 'left';
          g.marcas.forEach(function (m, i) {
            var x = u.valToPos(m.x, 'x', true);
            if (x < u.bbox.left || x > u.bbox.left + u.bbox.width) return;
            ctx.beginPath();
            ctx.moveTo(x, top);
            ctx.lineTo(x, top + h);
            ctx.stroke();
            // The label beside its line, on a white ground; a mark near the
            // right edge has its label on the left.
            var w = ctx.measureText(m.nome).width, pad = 3 * px;
            var at = x + w + 2 * pad > u.bbox.left + u.bbox.width ? x - w - 2 * pad : x + pad;
            var y = top + (14 + 16 * (i % 2)) * px;
            ctx.fillStyle = 'rgba(255, 255, 255, 0.85)';
            ctx.fillRect(at - pad / 2, y - 12 * px, w + pad, 15 * px);
            ctx.fillStyle = '#000';
            ctx.fillText(m.nome, at, y);
          });
          ctx.restore();
        }]
      }
    };
  }

  function options(g, series, width) {
    var right = series.some(function (s) { return s.eixo === 1; });
    var left = series.filter(function (s) { return s.eixo !== 1; });
    var rightSeries = series.filter(function (s) { return s.eixo === 1; });
    var units = function (list) {
      var u = [];
      list.forEach(function (s) { if (u.indexOf(label(s)) < 0) u.push(label(s)); });
      return u.join(', ');
    };
    var named = function (given, list) {
      if (given) return given;
      return list.length === 1 ? label(list[0]) : units(list);
    };
    var axes = [
      {label: g.x, values: tick},
      {scale: 'y0', label: named(g.um_por_vez ? '' : g.y, left),
       values: tick, size: 70}
    ];
    if (right) axes.push({scale: 'y1', side: 1, label: named(g.y2, rightSeries), grid: {show: false},
                          values: tick, size: 70});
    // Two scales: the right one's curve kept below the left one's (their
    // shapes are much alike), each from 0 when its values are not negative.
    var room = function (k) {
      return function (u, min, max) {
        if (min == null || max == null) return [0, 1];
        var lo = Math.min(0, min), hi = max > lo ? max : lo + 1;
        return [lo, lo + (hi - lo) * k];
      };
    };
    var scales = {x: {time: false}, y0: {}, y1: {}};
    if (g.log) {
      scales.x.distr = 3;
      scales.y0.distr = 3;
    }
    if (right) {
      scales.y0 = {range: room(1.08)};
      scales.y1 = {range: room(1.75)};
    }
    var s = [{label: g.x, value: function (u, v) { return number(v); }}];
    var cycled = 0;
    series.forEach(function (d, i) {
      var look = looks[d.estilo] || looks.linha;
      if (d.eixo === 1 && d.estilo === 'tracejada') look = second;
      if (d.estilo === 'ciclo') look = cycle[cycled++ % cycle.length];
      var one = {
        label: label(d), scale: d.eixo === 1 ? 'y1' : 'y0', stroke: look.stroke,
        width: look.width, value: function (u, v) { return number(v); },
        spanGaps: d.estilo === 'ciclo'
      };
      if (look.dash) one.dash = look.dash;
      if (d.estilo === 'pontos' || d.estilo === 'pontos_vazados') {
        one.paths = function () { return null; };
        one.points = {show: true, size: 5, width: 1, stroke: look.stroke, fill: look.fill};
      }
      s.push(one);
    });
    return {
      width: width, height: Math.max(260, Math.min(420, Math.round(width * 0.45))),
      scales: scales,
      axes: axes, series: s, cursor: {drag: {x: true, y: false}},
      legend: {live: true}, plugins: [marksPlugin(g)]
    };
  }

  var made = [];

  function build(g, el, view) {
    var width = Math.max(320, Math.floor(el.clientWidth || 800));
    var series = g.um_por_vez ? [g.series[view]] : g.series;
    var data = g.um_por_vez ? g.vistas[view] : g.vistas[0];
    el.textContent = '';
    var plot = new uPlot(options(g, series, width), data, el);
    return plot;
  }

  charts.forEach(function (g) {
    var el = document.querySelector('.area[data-grafico="' + g.id + '"]');
    if (!el) return;
    var entry = {g: g, el: el, view: 0, plot: null};
    entry.plot = build(g, el, 0);
    var pick = document.querySelector('select[data-grafico="' + g.id + '"]');
    if (pick) pick.addEventListener('change', function () {
      entry.view = Number(pick.value);
      entry.plot.destroy();
      entry.plot = build(g, el, entry.view);
    });
    made.push(entry);
  });

  function fit(width) {
    made.forEach(function (m) {
      var w = width || Math.max(320, Math.floor(m.el.clientWidth || 800));
      m.plot.setSize({width: w, height: Math.max(260, Math.min(420, Math.round(w * 0.45)))});
    });
  }
  var pending = null;
  window.addEventListener('resize', function () {
    if (pending) clearTimeout(pending);
    pending = setTimeout(function () { fit(0); }, 100);
  });
  // Printed, the charts take the width of an A4 page's text.
  window.addEventListener('beforeprint', function () { fit(680); });
  window.addEventListener('afterprint', function () { fit(0); });
  var print = window.matchMedia ? window.matchMedia('print') : null;
  if (print && print.addEventListener)
    print.addEventListener('change', function (e) { fit(e.matches ? 680 : 0); });
  document.body.setAttribute('data-graficos', String(made.length));
})();
