// Фильтр каталога на странице товаров.
var catalog = {
    items: [],
    minPrice: 0,

    load: function (url) {
        var request = new XMLHttpRequest();
        request.open("GET", url, true);
        request.onload = function () {
            if (request.status === 200) {
                catalog.items = JSON.parse(request.responseText);
                catalog.render();
            }
        };
        request.send(null);
    },

    render: function () {
        var list = document.getElementById('products');
        list.innerHTML = '';
        for (var i = 0; i < this.items.length; i++) {
            var item = this.items[i];
            if (item.price >= this.minPrice && /\d+/.test(item.code)) {
                list.innerHTML += '<li>' + item.name + ' — ' + item.price.toFixed(2) + '</li>';
            }
        }
    }
};

/* Запуск после загрузки страницы */
window.onload = function () { catalog.load('products.json'); };
